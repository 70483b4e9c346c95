#pragma once
// A test world with rendering installed on an offscreen device (100 x 100 pixels unless a test asks
// otherwise) and helpers for cameras, solid sprites and pixel reads. With the default camera
// (orthographic size 5 at the origin) one world unit is 10 pixels and the world origin is pixel
// (50, 50), y up in the world and down in the frame.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace render_test {

class RenderWorldTest : public ::testing::Test {
protected:
    static constexpr int Size = 100;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(Size, Size);
        ASSERT_NE(device, nullptr);
        tw = std::make_unique<testing_support::TestWorld>();
        system = &engine::InstallRendering(*tw->world, device.get());
    }
    void TearDown() override { tw.reset(); }

    engine::Camera* MakeCamera(float orthographicSize = 5.0f, engine::Vector3 position = {0, 0, -10}) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = orthographicSize;
        cam->backgroundColor = engine::Color::black();
        return cam;
    }

    // A w x h texture of one colour per pixel, rows from the top.
    engine::TexturePtr MakeTexture(int w, int h, const std::vector<uint32_t>& rgba) {
        std::vector<uint8_t> bytes;
        for (uint32_t p : rgba)
            for (int s : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(p >> s));
        return device->CreateTexture(w, h, bytes.data(), engine::FilterMode::Point);
    }

    // A solid sprite of `pixels` x `pixels` at 10 pixels per unit (so 1 unit across by default).
    engine::SpritePtr SolidSprite(uint32_t rgba, int pixels = 10) {
        auto tex = MakeTexture(pixels, pixels, std::vector<uint32_t>(static_cast<std::size_t>(pixels * pixels), rgba));
        return engine::Sprite::Create(tex, {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)}, {0.5f, 0.5f},
                                      10.0f);
    }

    engine::SpriteRenderer* MakeSprite(const std::string& name, engine::SpritePtr sprite, engine::Vector3 position = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(std::move(sprite));
        return sr;
    }

    void Step(int frames = 1) { tw->Step(frames); }

    Frame StepAndRead() {
        Step();
        Frame f;
        EXPECT_TRUE(device->ReadPixels(f.pixels, f.width, f.height));
        return f;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;  // outlives the world
    std::unique_ptr<testing_support::TestWorld> tw;
    engine::RenderSystem* system = nullptr;
};

constexpr uint32_t RedPx = 0xFF0000FF;
constexpr uint32_t GreenPx = 0x00FF00FF;
constexpr uint32_t BluePx = 0x0000FFFF;
constexpr uint32_t WhitePx = 0xFFFFFFFF;

}  // namespace render_test
