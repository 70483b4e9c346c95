// The debug overlay in the real home scene: F1 opens the menu of test screens over the HUD, its
// button opens the mesh effects screen (circle images, vertex effects, the grey toggle), and the back
// key closes them again. The screen framework's test screens are driven by clicks on their
// immediate-mode buttons: the screen stack test's pages and groups, the pool test's instances, the
// quad mask's hole following the mouse, and the mask depths and canvas log of the canvas screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/KeyTap.h"
#include "tests/support/LogCapture.h"
#include "ui/effects/MeshEffects.h"
#include "ui/effects/QuadMask.h"
#include "ui/effects/TestComponents.h"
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
    // Opens the test screen at `path` from the menu (F1), as its button does.
    void OpenFromMenu(const std::string& path, bool bare = false) {
        Key(engine::KeyCode::F1);
        UI::DebugMenu* menu = Shown<UI::DebugMenu>();
        ASSERT_NE(menu, nullptr);
        bare ? menu->OpenBare(path) : menu->Open(path);
        Frames(2);
        EXPECT_EQ(Shown<UI::DebugMenu>(), nullptr) << "the menu gives its place to the test screen";
    }
    // A click on row `row` of the immediate-mode column (frame pixels, from the top).
    void ClickGuiRow(int row) {
        const float y = 1920.0f - (62.0f + 96.0f * static_cast<float>(row));
        PointerAt({240, y}, true);
        PointerAt({240, y}, false);
    }
    // The names of the live instances under the groups of `stack`'s top page, active ones only.
    static std::string TopPageNames(const QuibUI::UIStack& stack) {
        std::string names;
        const QuibUI::UIPage* page = stack.TopPage();
        if (!page) return names;
        for (const auto& g : page->Groups())
            for (const QuibUI::UIItem& item : g->Items())
                if (engine::GameObject* go = item.Instance.get(); go && go->activeInHierarchy())
                    names += (names.empty() ? "" : ",") + go->name();
        return names;
    }
    void Key(engine::KeyCode k) {
        testing_support::TapKey(input, k, [this] { Step(); });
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

TEST_F(TestScreensSceneTest, TheScreenStackTestFollowsItsButtons) {
    Boot();
    Seconds(0.5);
    OpenFromMenu("UI/Test/ScreenStack");
    QuibUI::UIStackTest* stack = Shown<QuibUI::UIStackTest>();
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->Pages().empty());
    struct Step {
        int row;             // the immediate-mode button
        size_t pages;        // then: pages on the stack
        int groups;          // groups on its top page
        const char* shown;   // the active instances of the top page
        const char* logged;  // a line the step logs
    };
    const Step steps[] = {
        {0, 1, 1, "TopPanel,MainBoard", "MainBoard OnUIShow : this is args1245Stack (QuibUI::UIStackTest)"},
        {1, 1, 2, "TopPanel,MainBoard,Black,Dialog", " 活动对话框显示了 参数是 123argsStack (GameObject)"},
        {2, 2, 1, "TopPanel,OtherBoard", "活动界面被覆盖了"},
        {3, 1, 2, "TopPanel,MainBoard,Black,Dialog", "Dialog OnUIResumeTrue"},
        {4, 1, 1, "TopPanel,MainBoard", "MainBoard OnUIResumeFalse"},
        {3, 0, 0, "", "MainBoard OnUIDespawn"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.logged);
        testing_support::ClearCapturedLogs();
        ClickGuiRow(step.row);
        ASSERT_EQ(stack->Pages().size(), step.pages);
        EXPECT_EQ(stack->TopPage() ? stack->TopPage()->GroupCount() : 0, step.groups);
        EXPECT_EQ(TopPageNames(*stack), step.shown);
        EXPECT_TRUE(testing_support::LogContains(step.logged));
    }
    // The dialog's first text shows its id.
    testing_support::ClearCapturedLogs();
    ClickGuiRow(0);
    ClickGuiRow(1);
    ActivePanelDialog* dialog = Shown<ActivePanelDialog>();
    ASSERT_NE(dialog, nullptr);
    const std::string id = dialog->GetComponentInChildren<engine::Text>()->text();
    ASSERT_GT(id.size(), 3u);
    EXPECT_EQ(id.substr(0, 3), "id:");
    const int n = std::stoi(id.substr(3));
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 100);
    // Back on an empty stack logs and changes nothing; the test screen closes with the back key.
    ClickGuiRow(3);
    ClickGuiRow(3);
    {
        testing_support::ExpectErrors errors;
        ClickGuiRow(3);
        EXPECT_TRUE(testing_support::LogContains("没有任何界面可以回退"));
    }
    EXPECT_TRUE(stack->Pages().empty());
    CloseDialogs();
    EXPECT_EQ(Shown<QuibUI::UIStackTest>(), nullptr);
}

TEST_F(TestScreensSceneTest, ThePoolTestSpawnsPoolsReusesAndDestroysOneInstance) {
    Boot();
    Seconds(0.5);
    OpenFromMenu("UI/Test/Pool");
    QuibUI::UIPoolTest* test = Shown<QuibUI::UIPoolTest>();
    ASSERT_NE(test, nullptr);
    QuibUI::UIPool* pool = test->pool.get();
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(test->template_, nullptr);
    auto lists = [&] {
        const QuibUI::UIPoolObjList* l = pool->FindList(test->template_.get());
        return l ? std::to_string(l->_spawned.size()) + "/" + std::to_string(l->_despawned.size()) : std::string("none");
    };
    ClickGuiRow(0);  // ins
    engine::GameObject* first = test->ins.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(lists(), "1/0");
    ClickGuiRow(1);  // despawn: pooled, inactive
    EXPECT_EQ(lists(), "0/1");
    EXPECT_FALSE(first->activeSelf());
    ClickGuiRow(0);  // ins: the pooled one again
    EXPECT_EQ(test->ins.get(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(lists(), "1/0");
    ClickGuiRow(2);  // destroy
    Frames(1);
    EXPECT_EQ(test->ins.get(), nullptr);
    EXPECT_EQ(lists(), "0/0");
    ClickGuiRow(1);  // despawn of nothing: ignored
    ClickGuiRow(0);  // ins: a new one
    ASSERT_NE(test->ins.get(), nullptr);
    EXPECT_EQ(lists(), "1/0");
    EXPECT_EQ(testing_support::CountLogs("PoolItem OnUISpawned"), 3);
    EXPECT_EQ(testing_support::CountLogs("PoolItem OnUIDespawn"), 2);
    CloseDialogs();
}

TEST_F(TestScreensSceneTest, TheQuadMaskCoversTheWorldWithAHoleThatFollowsTheMouse) {
    Boot();
    Seconds(0.5);
    OpenFromMenu("UI/Test/QuadMask", true);
    auto* attach = Shown<UI::TestCameraAttachment>();
    ASSERT_NE(attach, nullptr);
    ASSERT_NE(attach->attached(), nullptr);
    auto* mask = attach->attached()->GetComponent<QuibPlugin::QuadMask>();
    ASSERT_NE(mask, nullptr);
    engine::Camera* cam = engine::Camera::main();
    EXPECT_EQ(mask->Camera.get(), cam);
    EXPECT_EQ(mask->transform()->parent(), cam->transform());
    ASSERT_NE(mask->Material, nullptr);
    EXPECT_FLOAT_EQ(mask->Material->color().a, 0.72f);
    auto* renderer = mask->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), mask->Material);
    // The hole: a square of the template's 320 pixels around the mouse, in the mask's world units.
    const float unitsPerPixel = mask->cornerScreen.x / 1080.0f;
    for (engine::Vector2 at : {engine::Vector2{540, 960}, engine::Vector2{200, 1500}}) {
        MoveTo(at);
        Frames(1);
        EXPECT_NEAR(mask->rect.width, 320 * unitsPerPixel, 1e-3f);
        EXPECT_NEAR(mask->rect.x + mask->rect.width / 2, (at.x - 540) * unitsPerPixel, 1e-3f);
        EXPECT_NEAR(mask->rect.y + mask->rect.height / 2, (at.y - 960) * unitsPerPixel, 1e-3f);
    }
    CloseDialogs();
    Frames(1);
    EXPECT_EQ(Shown<QuibPlugin::QuadMask>(), nullptr) << "the cover goes with its screen";
}

TEST_F(TestScreensSceneTest, TheCanvasScreenLogsItsCanvasAndCountsMaskDepths) {
    Boot();
    Seconds(0.5);
    testing_support::ClearCapturedLogs();
    OpenFromMenu("UI/Test/CanvasInfo");
    Frames(1);
    EXPECT_TRUE(testing_support::LogContains("canvas pixel rect (0, 0, 1080, 1920), rect size (900, 1000)"));
    struct Case {
        const char* name;
        int depth;
    };
    // Masks between each graphic and its nearest root or sort-overriding canvas.
    for (const Case& c : {Case{"Loose", 0}, Case{"Depth1", 1}, Case{"Depth2", 2}, Case{"Depth0", 0}}) {
        engine::GameObject* go = engine::GameObject::Find(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        auto* info = go->GetComponent<DebugStencilInfo>();
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->stencil_Calc, c.depth) << c.name;
        EXPECT_EQ(info->matName, "UI/Default") << c.name;
    }
    // A mask switched off no longer counts.
    engine::GameObject::Find("Inner")->GetComponent<engine::Mask>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Depth2")->GetComponent<DebugStencilInfo>()->stencil_Calc, 1);
    CloseDialogs();
}

}  // namespace
