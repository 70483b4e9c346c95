// A player's path through the screen framework: the home HUD, a dialog opened over it on the dimmed
// backdrop, its button pressed, the dialog closed with Escape — with the frames rendered and a
// picture of the dimmed screen written.
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/framework/ScreenTestSupport.h"
#include "ui/framework/MenuBackBtn.h"

namespace screen_test {
namespace {

using Names = std::vector<std::string>;

class OkCounter : public engine::MonoBehaviour {
public:
    int count = 0;
    void Count() { ++count; }
};

class DialogOverHudTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::TypeRegistry::Get().Class<OkCounter>("OkCounter").Base<engine::MonoBehaviour>().Method(
            "Count", &OkCounter::Count);
        // A dialog with a back button and an OK button in the middle, bound to its counter.
        Template("Test/OkDialog", R"({"template": {"name": "OkDialog", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
            {"type": "OkCounter"}, {"type": "MenuBackBtn"}],
          "children": [{"name": "Ok", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, 300]},
            {"type": "Image", "sprite": "Sprites/White", "color": "#2EB84CFF"},
            {"type": "Button", "onClick": [{"target": "", "type": "OkCounter", "method": "Count"}]}]}]}})");
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::white();
    }
    // Pixel (x, y from the top) of the last frame.
    uint32_t Pixel(int x, int y) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadPixels(px, w, h));
        return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    static int Red(uint32_t rgba) { return static_cast<int>(rgba >> 24); }
    void Click(engine::Vector2 at) {
        input.SetMouseButton(0, true, at);
        Frame();
        input.SetMouseButton(0, false, at);
        Frame();
    }
    void PressEscape() {
        input.SetKey(engine::KeyCode::Escape, true);
        Frame();
        input.SetKey(engine::KeyCode::Escape, false);
        Frame();
    }
};

}  // namespace

TEST_F(DialogOverHudTest, DialogOverTheDimmedHudTakesItsClickAndClosesWithEscape) {
    // The real HUD's controller finds no board in this bare scene and says so.
    testing_support::ExpectErrors noBoard;
    MakeMenu();
    Frame();
    ASSERT_TRUE(menu->Cover(Names{"UI/MainBaseDialog"}));
    Frame(2);
    const int w = device->OutputWidth(), h = device->OutputHeight();
    EXPECT_GT(Red(Pixel(w / 2, h / 8)), 240) << "the HUD alone leaves the camera's white";

    auto group = menu->Overlay(Names{"UI/AlphaBG", "Test/OkDialog"});
    ASSERT_TRUE(group);
    Frame(2);
    int dimmed = Red(Pixel(w / 2, h / 8));
    EXPECT_LT(dimmed, 140) << "the backdrop dims what lies under the dialog";
    EXPECT_GT(dimmed, 20) << "dimmed, not blacked out";
    uint32_t ok = Pixel(w / 2, h / 2);
    EXPECT_LT(Red(ok), 100) << "the green OK button is drawn over the backdrop";
    const fs::path shot = root / "dialog-over-hud.png";
    engine::RenderSystem::Get().RequestScreenshot(shot.string());
    Frame();
    EXPECT_TRUE(fs::exists(shot));

    auto* counter = engine::GameObject::Find("OkDialog")->GetComponent<OkCounter>();
    ASSERT_NE(counter, nullptr);
    // Mouse positions are screen pixels with y up.
    Click({static_cast<float>(w) / 2, static_cast<float>(h) / 2});
    EXPECT_EQ(counter->count, 1);

    PressEscape();
    EXPECT_EQ(menu->TopPage()->GroupCount(), 1) << "Escape closed the dialog and left the HUD";
    Frame(2);
    EXPECT_GT(Red(Pixel(w / 2, h / 8)), 240) << "the backdrop went with the dialog";
    PressEscape();
    EXPECT_EQ(menu->TopPage()->GroupCount(), 1) << "the HUD has no back button";
}

}  // namespace screen_test
