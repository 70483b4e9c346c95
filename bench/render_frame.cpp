// One rendered frame of 1,000 sprite renderers (update + render) through the world's frame loop, on
// an offscreen device (arg 0: pixels included) and on the null device (arg 1: the component layer's
// own cost: culling, sorting, batching, mesh building), with the allocations per frame reported as a
// counter (expected 0 once warm).
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
}

// GCC sees malloc/free pairs across the replaced operators as mismatched; they are this pair's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

constexpr int Sprites = 1000;

// Moves every sprite a little each frame: the "update" half of the frame.
class Drifter : public MonoBehaviour {
public:
    float phase = 0;
    void Update() override {
        phase += 0.01f;
        if (phase > 1) phase = 0;
        Vector3 p = transform()->localPosition();
        p.x += phase > 0.5f ? 0.01f : -0.01f;
        transform()->SetLocalPosition(p);
    }
};

void BM_Frame1000SpriteRenderers(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<RenderDevice> device;
    if (state.range(0) == 0) device = SdlRenderDevice::CreateOffscreen(540, 960);
    else device = std::make_unique<NullRenderDevice>(540, 960);
    if (!device) {
        state.SkipWithError("no offscreen device");
        return;
    }
    {
        World world(std::make_unique<ManualFrameClock>(1.0 / 60.0), std::make_unique<FakeWallClock>(), 1);
        InstallRendering(world, device.get());
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->AddComponent<Camera>()->orthographicSize = 4.8f;

        std::vector<uint8_t> px(64 * 64 * 4);
        for (std::size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(i * 7);
            px[i + 1] = static_cast<uint8_t>(i * 13);
            px[i + 2] = 200;
            px[i + 3] = (i / 4) % 64 < 4 ? 0 : 255;
        }
        auto texture = device->CreateTexture(64, 64, px.data());
        // Four sprites of one atlas texture: batched into few draw calls.
        std::vector<SpritePtr> sprites;
        for (int i = 0; i < 4; ++i)
            sprites.push_back(Sprite::Create(texture, {static_cast<float>(i % 2) * 32, static_cast<float>(i / 2) * 32, 32, 32},
                                             {0.5f, 0.5f}, 100));
        for (int i = 0; i < Sprites; ++i) {
            const unsigned h = static_cast<unsigned>(i) * 2654435761u;
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition({static_cast<float>(h % 540) / 100.0f - 2.7f,
                                          static_cast<float>((h >> 10) % 960) / 100.0f - 4.8f, 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->SetSprite(sprites[static_cast<std::size_t>(i % 4)]);
            sr->SetSortingOrder(i % 3);
            go->AddComponent<Drifter>()->phase = static_cast<float>(i % 100) / 100.0f;
        }
        for (int i = 0; i < 30; ++i) world.Frame();  // warm up
        const long before = g_allocations.load();
        long frames = 0;
        for (auto _ : state) {
            world.Frame();
            ++frames;
        }
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
        state.counters["drawCalls"] = RenderSystem::Get().lastStats().drawCalls;
        state.counters["visible"] = RenderSystem::Get().visibleRendererCount();
    }
}
BENCHMARK(BM_Frame1000SpriteRenderers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
