// The controls demo template (resources/UI/Demo/ControlsDemo.json) rendered offscreen through the
// render system, checked by sampling pixels, saved as a PNG for a person to look at, then driven by
// a scripted pointer: the button's bindings fire and the slider drives the filled image.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui/ControlsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace {
using engine::Vector2;
using controls_test::ClickCounter;

struct Rgb {
    int r, g, b;
};

class ControlsDemoTest : public testing_support::WorldTest {
protected:
    // 540 x 960 pixels for a 1080 x 1920 design: design point (x, y) from the centre is screen
    // point (270 + x / 2, 480 + y / 2).
    static constexpr int W = 540;
    static constexpr int H = 960;
    static Vector2 At(float x, float y) { return {270 + x * 0.5f, 480 + y * 0.5f}; }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(W, H);
        ASSERT_NE(device, nullptr);
        engine::RegisterAssetTypes();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
        engine::InstallRendering(world(), device.get());
        engine::InstallUI(world());
        ClickCounter::Register();
        engine::Input::SetCurrent(&input);
        demo = engine::Instantiate("UI/Demo/ControlsDemo");
        ASSERT_NE(demo, nullptr);
        Frame();
    }
    void TearDown() override {
        engine::Input::SetCurrent(nullptr);
        engine::RenderSystem::Get().SetDevice(nullptr);
        tw.world.reset();
        device.reset();
    }
    void Frame() {
        Step();
        input.BeginFrame();
        int w = 0, h = 0;
        ASSERT_TRUE(device->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, W);
        ASSERT_EQ(h, H);
    }
    void Press(Vector2 p) {
        input.SetMouseButton(0, true, p);
        Frame();
    }
    void Move(Vector2 p) {
        input.SetMousePosition(p);
        Frame();
    }
    void Release(Vector2 p) {
        input.SetMouseButton(0, false, p);
        Frame();
    }
    Rgb Pixel(Vector2 p) const {
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        uint32_t v = pixels[static_cast<size_t>(H - 1 - y) * W + static_cast<size_t>(x)];
        return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF)};
    }
    static bool Near(Rgb a, Rgb b, int tol = 12) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    // Pixels in the design rect (centre, size) that differ from `ground` by more than 60 in a channel:
    // the ink of a text over a plain ground.
    int Ink(Vector2 centre, Vector2 size, Rgb ground) const {
        Vector2 lo = At(centre.x - size.x / 2, centre.y - size.y / 2);
        Vector2 hi = At(centre.x + size.x / 2, centre.y + size.y / 2);
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                Rgb p = Pixel({static_cast<float>(x), static_cast<float>(y)});
                if (std::abs(p.r - ground.r) > 60 || std::abs(p.g - ground.g) > 60 || std::abs(p.b - ground.b) > 60) ++n;
            }
        return n;
    }
    template <class T>
    T* Find(const char* path) const {
        engine::Transform* t = demo->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    engine::InputState input;
    engine::GameObject* demo = nullptr;
    std::vector<uint32_t> pixels;
};

TEST_F(ControlsDemoTest, DrawsThePanelTheFillAndTheTextsAndAnswersThePointer) {
    const Rgb background{0x1B, 0x28, 0x38}, green{0x3C, 0xB3, 0x71}, grey{0x9A, 0xA9, 0xBC};
    EXPECT_TRUE(Near(Pixel(At(-530, 0)), background)) << "outside the panel";
    // The sliced panel: its light inside below the scroll view, its darker frame at the left edge.
    const Rgb inside = Pixel(At(0, -785));
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 200) << "light inside";
    const Rgb frame = Pixel(At(-456, 0));
    EXPECT_LT(frame.r, inside.r - 40) << "the frame is darker than the inside";
    EXPECT_TRUE(Near(Pixel(At(-440, -785)), inside)) << "the corner keeps its size: inside again 20 units in";
    // The filled image shows 60 %: green up to x = 80, grey after.
    EXPECT_TRUE(Near(Pixel(At(-300, 520)), green));
    EXPECT_TRUE(Near(Pixel(At(60, 520)), green));
    EXPECT_TRUE(Near(Pixel(At(100, 520)), grey));
    // Texts: the Chinese title, the English subtitle, the button's label, the first rows of the list.
    EXPECT_GT(Ink({0, 720}, {840, 110}, inside), 400) << "title";
    EXPECT_GT(Ink({0, 630}, {840, 70}, inside), 300) << "subtitle";
    const Rgb buttonGreen = Pixel(At(-200, 360));
    EXPECT_GT(Ink({0, 360}, {300, 70}, buttonGreen), 200) << "button label";
    const Rgb row = Pixel(At(380, -40));
    EXPECT_GT(Ink({-200, -58}, {300, 50}, row), 100) << "first row's label";

    const char* dir = std::getenv("TEST_OUTPUT_DIR");
    std::string path = std::string(dir ? dir : "/tmp") + "/ui_controls_demo.png";
    EXPECT_TRUE(device->SavePng(path)) << path;

    // The button's onClick bindings: the counter counts and the status text changes.
    auto* counter = Find<ClickCounter>("Counter");
    auto* status = Find<engine::Text>("Panel/Status");
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(status, nullptr);
    Move(At(0, 360));
    Press(At(0, 360));
    Release(At(0, 360));
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(status->text(), "已点击 Clicked");
    Press(At(0, 360));
    Move(At(0, 800));  // released away from the button: no click
    Release(At(0, 800));
    EXPECT_EQ(counter->count, 1);

    // The slider: a press on its track jumps, a drag follows, and its binding fills the image.
    auto* slider = Find<engine::Slider>("Panel/Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    Press(At(190, 130));
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    Move(At(-190, 130));
    Release(At(-190, 130));
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    auto* fill = Find<engine::Image>("Panel/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 0.01f);
    Frame();
    EXPECT_TRUE(Near(Pixel(At(-300, 520)), green));
    EXPECT_TRUE(Near(Pixel(At(-150, 520)), grey)) << "the fill followed the slider";

    // The scroll view scrolls its twenty rows.
    auto* scroll = Find<engine::ScrollRect>("Panel/Scroll View");
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);
    Press(At(0, -500));
    Move(At(0, -460));
    Move(At(0, -200));
    Release(At(0, -200));
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f);
    EXPECT_TRUE(device->SavePng(std::string(dir ? dir : "/tmp") + "/ui_controls_demo_after.png"));
}

}  // namespace
