#pragma once
// Shared pieces of the UI tests: a world with the UI installed, a scripted pointer, helpers that
// build canvases and graphics, and an offscreen device for pixel checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

class UITest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        engine::InstallUI(world());
        engine::Input::SetCurrent(&input);
    }
    void TearDown() override { engine::Input::SetCurrent(nullptr); }

    engine::UISystem& ui() { return engine::UISystem::Get(); }

    // A root canvas (covering the whole screen) with an event system next to it.
    engine::GameObject* MakeCanvas(bool withEventSystem = true) {
        engine::GameObject* go = engine::CreateUIObject("Canvas");
        canvas = go->AddComponent<engine::Canvas>();
        if (withEventSystem) events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        return go;
    }

    // A child rect at `anchoredPosition` (from the parent's centre) of `size`, optionally with an image.
    static engine::RectTransform* MakeRect(engine::GameObject* parent, const char* name, engine::Vector2 anchoredPosition,
                                       engine::Vector2 size) {
        engine::GameObject* go = engine::CreateUIObject(name, parent->transform());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }
    static engine::Image* Img(engine::GameObject* parent, const char* name, engine::Vector2 anchoredPosition,
                              engine::Vector2 size, engine::Color color = engine::Color::white()) {
        engine::RectTransform* rt = MakeRect(parent, name, anchoredPosition, size);
        auto* img = rt->gameObject()->AddComponent<engine::Image>();
        img->SetColor(color);
        return img;
    }

    // ---- Scripted pointer (screen pixels, y up); each call is one frame ----
    void Frame() {
        Step();
        input.BeginFrame();
    }
    void Move(engine::Vector2 p) {
        input.SetMousePosition(p);
        Frame();
    }
    void Press(engine::Vector2 p) {
        input.SetMouseButton(0, true, p);
        Frame();
    }
    void Release(engine::Vector2 p) {
        input.SetMouseButton(0, false, p);
        Frame();
    }

    engine::InputState input;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

struct Rgba {
    int r, g, b, a;
};

// A UI test that draws into an offscreen device of W x H.
class UIPixelTest : public UITest {
protected:
    static constexpr int W = 200;
    static constexpr int H = 200;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(W, H);
        ASSERT_NE(device, nullptr);
        UITest::SetUp();
        ui().SetRenderDevice(device.get());
    }
    void TearDown() override {
        UITest::TearDown();
        // Graphics hold textures of the device; the world goes first.
        tw.world.reset();
        device.reset();
    }

    // Draws the UI once and reads the frame back.
    void Render() {
        device->BeginFrame(engine::Color::black());
        ui().PrepareFrame();
        ui().Draw(*device);
        device->EndFrame();
        int w = 0, h = 0;
        ASSERT_TRUE(device->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, W);
        ASSERT_EQ(h, H);
    }
    // The pixel at screen point (x, y), y up from the bottom edge.
    Rgba At(int x, int y) const {
        uint32_t p = pixels[static_cast<size_t>(H - 1 - y) * W + static_cast<size_t>(x)];
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    static bool Near(Rgba p, Rgba want, int tol = 10) {
        return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol && std::abs(p.b - want.b) <= tol;
    }
    // Pixels brighter than `threshold` (max channel) in the screen rect [x0, x1) x [y0, y1).
    int CountBright(int x0, int y0, int x1, int y1, int threshold = 100) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(W, x1); ++x) {
                Rgba p = At(x, y);
                if (std::max({p.r, p.g, p.b}) > threshold) ++n;
            }
        return n;
    }
    // A texture of w x h from a function of texel (x, y) (y down) to a colour.
    template <class F>
    engine::TexturePtr MakeTexture(int w, int h, F colorAt) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Color c = colorAt(x, y);
                uint8_t* d = &px[(static_cast<size_t>(y) * w + x) * 4];
                d[0] = static_cast<uint8_t>(c.r * 255);
                d[1] = static_cast<uint8_t>(c.g * 255);
                d[2] = static_cast<uint8_t>(c.b * 255);
                d[3] = static_cast<uint8_t>(c.a * 255);
            }
        return device->CreateTexture(w, h, px.data(), engine::FilterMode::Point);
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::vector<uint32_t> pixels;
};

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

}  // namespace ui_test
