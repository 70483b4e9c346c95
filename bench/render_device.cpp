// Render hot paths: an offscreen frame of 1,000 sprite quads from one texture (one batched call and one
// call per sprite), building those quads, and text labels served from the rasterizer's cache.
#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TextRasterizer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Splits the cost of drawing sprites and labels into parts that are timed separately. The two
// offscreen benchmarks share OffscreenQuads, which builds the geometry before the loop, so they
// time the frame alone and differ in how many calls carry the quads. The mesh-building and text
// benchmarks run on a NullRenderDevice constructed directly, with no SDL device behind it.
constexpr int Sprites = 1000;

std::unique_ptr<SdlRenderDevice> MakeDevice() {
    // Has to precede the device's creation, so that SDL picks the dummy driver and needs no
    // display. The final 1 overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return SdlRenderDevice::CreateOffscreen(540, 960);
}

TexturePtr MakeSpriteTexture(RenderDevice& device) {
    std::vector<uint8_t> px(64 * 64 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(i * 7);
        px[i + 1] = static_cast<uint8_t>(i * 13);
        px[i + 2] = 200;
        // i / 4 is the pixel index and % 64 its column, so the four leftmost columns are
        // transparent: i = 12 is column 3 with alpha 0, i = 16 is column 4 with alpha 255.
        px[i + 3] = (i / 4) % 64 < 4 ? 0 : 255;
    }
    return device.CreateTexture(64, 64, px.data());
}

// Deterministic sprite layout: 48x48 quads spread over the frame.
Rect SpriteRect(int i) {
    // Unsigned multiplication wraps, which scatters the indices without undefined behaviour. The
    // moduli are 540 - 48 and 960 - 48, so a quad stays inside the frame; sprite 1 lands at (313,
    // 318).
    const unsigned h = static_cast<unsigned>(i) * 2654435761u;
    return {static_cast<float>(h % 492), static_cast<float>((h >> 10) % 912), 48, 48};
}

void BuildSprites(MeshData& mesh) {
    mesh.Clear();
    for (int i = 0; i < Sprites; ++i) MeshBuilder::AddQuad(mesh, SpriteRect(i), {0, 0}, {1, 1}, Color::white());
}

// An offscreen device with the sprite texture and the 1,000 quads; `ok` false (and the benchmark
// skipped) without a device.
struct OffscreenQuads {
    explicit OffscreenQuads(benchmark::State& state) : device(MakeDevice()) {
        if (device) texture = MakeSpriteTexture(*device);
        ok = device && texture;
        if (!ok) state.SkipWithError("no offscreen device");
        BuildSprites(mesh);
    }
    // Declared ahead of texture because members are destroyed in reverse order: the texture handle
    // is released while the device still exists.
    std::unique_ptr<SdlRenderDevice> device;
    TexturePtr texture;
    MeshData mesh;
    bool ok = false;
};

void BM_OffscreenFrame1000QuadsOneCall(benchmark::State& state) {
    OffscreenQuads q(state);
    if (!q.ok) return;
    for (auto _ : state) {
        q.device->BeginFrame(Color::black());
        q.device->DrawMesh(q.texture.get(), q.mesh);
        q.device->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * Sprites);
}
BENCHMARK(BM_OffscreenFrame1000QuadsOneCall)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrame1000QuadsCallEach(benchmark::State& state) {
    OffscreenQuads q(state);
    if (!q.ok) return;
    // The indices count from the vertex pointer passed with each call, so one array serves all
    // sprites. Sprite 3, for example, starts at vertex 12.
    static constexpr int quad[6] = {0, 1, 2, 2, 3, 0};
    for (auto _ : state) {
        q.device->BeginFrame(Color::black());
        for (int i = 0; i < Sprites; ++i)
            q.device->DrawGeometry(q.texture.get(), q.mesh.vertices.data() + static_cast<std::ptrdiff_t>(i) * 4, 4,
                                   quad, 6);
        q.device->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * Sprites);
}
BENCHMARK(BM_OffscreenFrame1000QuadsCallEach)->Unit(benchmark::kMillisecond);

// The CPU side alone: rebuilding 1,000 sliced quads and mapping them to pixels, no rasterizing.
void BM_Build1000SlicedSprites(benchmark::State& state) {
    NullRenderDevice device(540, 960);
    MeshData mesh;
    const SpriteFrame sprite{{0, 1}, {1, 0}, {64, 64}, {8, 8, 8, 8}};
    const Matrix4x4 flip = MeshBuilder::FlipY(960);
    for (auto _ : state) {
        // The vertices are transformed in place below, so each iteration starts from an empty
        // mesh; otherwise it would grow by 1,000 sprites a round and flip the old ones again.
        mesh.Clear();
        for (int i = 0; i < Sprites; ++i) MeshBuilder::AddSliced(mesh, SpriteRect(i), sprite, Color::white());
        MeshBuilder::TransformVertices(mesh, 0, flip);
        device.BeginFrame(Color::black());
        device.DrawMesh(nullptr, mesh);
        device.EndFrame();
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * Sprites);
}
BENCHMARK(BM_Build1000SlicedSprites);

void BM_TextCacheHit(benchmark::State& state) {
    NullRenderDevice device(540, 960);
    TextRasterizer text(device);
    TextSettings s;
    s.width = 300;
    const char* label = "分数 <color=#FFD700>12345</color>";
    // Checks that the font works and also puts the label in the cache, so the timed calls can hit.
    if (!text.Render(label, s).texture) {
        state.SkipWithError("font unavailable");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(text.Render(label, s));
    // Includes the untimed first render, so a count that grows with the iterations means the cache
    // is being missed.
    state.counters["rasterized"] = static_cast<double>(text.RasterizeCount());
}
BENCHMARK(BM_TextCacheHit);

void BM_TextRasterizeMiss(benchmark::State& state) {
    NullRenderDevice device(540, 960);
    TextRasterizer text(device);
    TextSettings s;
    s.width = 300;
    for (auto _ : state) {
        text.ClearCache();
        benchmark::DoNotOptimize(text.Render("分数 <color=#FFD700>12345</color>", s));
    }
}
BENCHMARK(BM_TextRasterizeMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
