// The real home scene fitted to window shapes from a tall phone to a wide monitor: the world camera
// keeps the 1080x1920 design area, the screens live in a game area of that size in the middle, edge
// bars cover the rest, and neither the HUD nor a dialog reaches outside the game area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/boosts/SpeedX2Dialog.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/widgets/CameraFit.h"
#include "ui/widgets/ScreenFit.h"

namespace {

class ScreenFitSceneTest : public home_scene_test::HomeSceneTest {
protected:
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float slack = 1.0f;
        return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
               inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
    }
    static std::string Text(const engine::Rect& r) {
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
               std::to_string(r.height) + ")";
    }
    // Every active button and image under `root` lies inside `area` (screen pixels).
    template <class T>
    static void ExpectInside(engine::GameObject* root, const engine::Rect& area, const std::string& at, int least) {
        std::vector<T*> found;
        root->GetComponentsInChildren<T>(found);
        int seen = 0;
        for (T* b : found) {
            if (!b->isActiveAndEnabled()) continue;
            ++seen;
            const engine::Rect r = b->template GetComponent<engine::RectTransform>()->WorldRect();
            EXPECT_TRUE(Inside(r, area)) << at << ": " << b->gameObject()->name() << " at " << Text(r);
        }
        EXPECT_GE(seen, least) << at;
    }
};

TEST_F(ScreenFitSceneTest, HomeAndADialogFitTallSquareAndWideWindows) {
    struct Case {
        int w, h;
        float scale;          // screen pixels per canvas unit
        float sideBar, endBar;  // canvas units; 0: hidden
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0, 0},
        {1080, 2400, 1.0f, 0, 240},
        {1200, 1200, 0.625f, 420, 0},
        {1920, 1080, 0.5625f, 1167, 0},
    };
    for (const Case& k : cases) {
        const std::string at = std::to_string(k.w) + "x" + std::to_string(k.h);
        NewWorld();
        auto device = std::make_unique<engine::NullRenderDevice>(k.w, k.h);
        Boot(device.get());
        Seconds(1.0);

        // The world camera shows the whole design area: 5.4 x 9.6 units at the least.
        UICamera* cam = UICamera::instance();
        ASSERT_NE(cam, nullptr) << at;
        engine::Camera* main = engine::Camera::main();
        ASSERT_EQ(main, cam->GetComponent<engine::Camera>()) << at;
        EXPECT_NEAR(cam->GetWidth(), 5.4f, 1e-3f) << at;
        EXPECT_NEAR(cam->GetHeight(), 9.6f, 1e-3f) << at;
        EXPECT_GE(main->orthographicSize + 1e-3f, 9.6f) << at;
        EXPECT_GE(main->orthographicSize * main->aspect() + 1e-3f, 5.4f) << at;

        // The game area: 1080x1920 canvas units, centred, the screen's whole width or height.
        UI::ScreenFit* fit = UI::ScreenFit::Ins();
        ASSERT_NE(fit, nullptr) << at;
        const engine::Rect area = fit->GameArea->WorldRect();
        EXPECT_NEAR(area.width, 1080 * k.scale, 1.0f) << at;
        EXPECT_NEAR(area.height, 1920 * k.scale, 1.0f) << at;
        EXPECT_NEAR(area.center().x, k.w / 2.0f, 1.0f) << at;
        EXPECT_NEAR(area.center().y, k.h / 2.0f, 1.0f) << at;
        EXPECT_TRUE(Inside(area, {0, 0, static_cast<float>(k.w), static_cast<float>(k.h)})) << at << Text(area);
        EXPECT_EQ(fit->LeftEdge->gameObject()->activeSelf(), k.sideBar > 0) << at;
        EXPECT_EQ(fit->RightEdge->gameObject()->activeSelf(), k.sideBar > 0) << at;
        EXPECT_EQ(fit->TopEdge->gameObject()->activeSelf(), k.endBar > 0) << at;
        EXPECT_EQ(fit->BottomEdge->gameObject()->activeSelf(), k.endBar > 0) << at;
        if (k.sideBar > 0) {
            EXPECT_EQ(fit->LeftEdge->rect().width, k.sideBar) << at;
            EXPECT_NEAR(fit->LeftEdge->WorldRect().xMax(), area.xMin(), 1.0f) << at;   // the bar meets the area
            EXPECT_NEAR(fit->RightEdge->WorldRect().xMin(), area.xMax(), 1.0f) << at;
        }
        if (k.endBar > 0) {
            EXPECT_EQ(fit->TopEdge->rect().height, k.endBar) << at;
            EXPECT_NEAR(fit->TopEdge->WorldRect().yMin(), area.yMax(), 1.0f) << at;
            EXPECT_NEAR(fit->BottomEdge->WorldRect().yMax(), area.yMin(), 1.0f) << at;
        }

        // The HUD and a dialog over it stay in the game area.
        engine::GameObject* hud = engine::GameObject::Find("MainBaseDialog");
        ASSERT_NE(hud, nullptr) << at;
        ExpectInside<engine::Button>(hud, area, at + " HUD", 8);
        ExpectInside<engine::Image>(hud, area, at + " HUD", 20);
        SpeedX2Dialog::Show();
        Seconds(1.0);
        SpeedX2Dialog* dialog = nullptr;
        engine::World::Current()->ForEachObject([&dialog](engine::GameObject* go) {
            if (auto* c = go->GetComponent<SpeedX2Dialog>(); c && c->isActiveAndEnabled()) dialog = c;
        });
        ASSERT_NE(dialog, nullptr) << at;
        ExpectInside<engine::Button>(dialog->gameObject(), area, at + " dialog", 2);
        ExpectInside<engine::Image>(dialog->gameObject(), area, at + " dialog", 3);
        CloseDialogs();
        tw.reset();
    }
}

}  // namespace
