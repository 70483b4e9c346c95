#pragma once
// Shared pieces of the render tests: an offscreen device with no display, frame read-back and pixel
// helpers, solid and patterned textures.
#include "engine/render/MeshBuilder.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace render_test {

// A sorting layer order for one test (the engine itself knows only "Default"); the default comes
// back at the end.
class ScopedSortingLayers {
public:
    explicit ScopedSortingLayers(const std::vector<std::string>& names) { engine::SortingLayer::SetLayers(names); }
    ~ScopedSortingLayers() { engine::SortingLayer::ResetToDefaults(); }
    ScopedSortingLayers(const ScopedSortingLayers&) = delete;
    ScopedSortingLayers& operator=(const ScopedSortingLayers&) = delete;
};

struct Rgba {
    int r, g, b, a;
};

inline Rgba Split(uint32_t p) {
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}

inline bool Near(Rgba p, Rgba want, int tolerance = 8) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance && std::abs(p.a - want.a) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, Rgba p) {
    return os << "rgba(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

struct Frame {
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    Rgba At(int x, int y) const { return Split(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]); }
};

constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba White{255, 255, 255, 255};
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};

// An offscreen device; SDL is told to use no display before anything of SDL starts.
class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int W = 200;
    static constexpr int H = 120;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(W, H);
        ASSERT_NE(device, nullptr);
    }

    Frame Read() {
        Frame f;
        EXPECT_TRUE(device->ReadPixels(f.pixels, f.width, f.height));
        return f;
    }

    // Draws `mesh`, built in y-up space, flipped into the device's y-down pixels.
    void DrawUp(const engine::Texture* texture, engine::MeshData mesh) {
        engine::MeshBuilder::TransformVertices(mesh, 0, engine::MeshBuilder::FlipY(static_cast<float>(H)));
        device->DrawMesh(texture, mesh);
    }

    void DrawRect(const engine::Rect& pixels, engine::Color color, const engine::Texture* texture = nullptr) {
        engine::MeshData mesh;
        engine::MeshBuilder::AddQuad(mesh, pixels, {0, 0}, {1, 1}, color);
        device->DrawMesh(texture, mesh);
    }

    // A texture of one colour per pixel, listed row by row from the top.
    engine::TexturePtr MakeTexture(int w, int h, const std::vector<uint32_t>& rgba,
                                   engine::FilterMode filter = engine::FilterMode::Point) {
        std::vector<uint8_t> bytes;
        for (uint32_t p : rgba) {
            bytes.push_back(static_cast<uint8_t>(p >> 24));
            bytes.push_back(static_cast<uint8_t>(p >> 16));
            bytes.push_back(static_cast<uint8_t>(p >> 8));
            bytes.push_back(static_cast<uint8_t>(p));
        }
        return device->CreateTexture(w, h, bytes.data(), filter);
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
};

}  // namespace render_test
