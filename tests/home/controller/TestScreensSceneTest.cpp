// The debug overlay in the real home scene: F1 opens the menu of test screens over the HUD, its
// button opens the mesh effects screen (circle images, vertex effects, the grey toggle), and the back
// key closes them again.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/effects/MeshEffects.h"
#include "ui/effects/TestScreens.h"
#include "ui/widgets/GraphicGrey.h"

namespace {

// Answers "yes" to the one button it is told to press.
struct PressingGui : IImmediateGui {
    std::string press;
    int buttons = 0;
    void Label(const engine::Rect&, std::string_view, const GUIStyle&) override {}
    bool Button(const engine::Rect&, std::string_view text, const GUIStyle&) override {
        ++buttons;
        return text == press;
    }
};

class TestScreensSceneTest : public home_scene_test::HomeSceneTest {
protected:
    template <class T>
    static T* Shown() {
        T* found = nullptr;
        engine::World::Current()->ForEachObject([&found](engine::GameObject* go) {
            if (auto* c = go->GetComponent<T>(); c && c->isActiveAndEnabled()) found = c;
        });
        return found;
    }
    void Key(engine::KeyCode k) {
        input.BeginFrame();
        input.SetKey(k, true);
        Step();
        input.BeginFrame();
        input.SetKey(k, false);
        Step();
    }
};

TEST_F(TestScreensSceneTest, F1OpensTheTestScreensAndTheMeshEffectsScreenWorks) {
    Boot();
    Seconds(0.5);
    ASSERT_NE(Shown<UI::DebugOverlay>(), nullptr);
    EXPECT_EQ(Shown<UI::DebugMenu>(), nullptr);
    Key(engine::KeyCode::F1);
    UI::DebugMenu* menu = Shown<UI::DebugMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(HomeController::IsDialogShowed());

    menu->OpenMeshEffects();
    Seconds(0.3);
    CircleImage* disc = nullptr;
    CircleImage* ring = nullptr;
    engine::World::Current()->ForEachObject([&](engine::GameObject* go) {
        if (auto* c = go->GetComponent<CircleImage>(); c && c->isActiveAndEnabled()) (c->fill ? disc : ring) = c;
    });
    ASSERT_NE(disc, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(disc->mesh().indices.size(), 35u * 3);  // three quarters of 48 segments: 36 rim vertices, open
    EXPECT_EQ(ring->mesh().vertices.size(), 96u);
    ASSERT_NE(Shown<ClipImageByMoveVert>(), nullptr);
    EXPECT_EQ(Shown<SoulStoneClipEffect>()->graphic()->mesh().vertices.size(), 8u);

    GraphicGreyTest* grey = Shown<GraphicGreyTest>();
    ASSERT_NE(grey, nullptr);
    auto* icon = grey->GetComponent<engine::Image>();
    EXPECT_FALSE(GraphicGrey::IsGrey(icon));
    TapUI(engine::GameObject::Find("Grey") ? engine::GameObject::Find("Grey")->transform() : nullptr);
    EXPECT_TRUE(GraphicGrey::IsGrey(icon));
    // The immediate-mode "Toggle" does the same.
    PressingGui gui;
    gui.press = "Toggle";
    ImmediateGui::Draw(gui);
    EXPECT_GE(gui.buttons, 1);
    EXPECT_FALSE(GraphicGrey::IsGrey(icon));

    CloseDialogs();
    EXPECT_EQ(Shown<GraphicGreyTest>(), nullptr);
    EXPECT_EQ(Shown<UI::DebugMenu>(), nullptr);
    EXPECT_FALSE(HomeController::IsDialogShowed());
}

}  // namespace
