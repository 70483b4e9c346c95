// A full dialog of UI (a panel, images, texts and a list of 20 rows: about 60 graphics) laid out and
// drawn per frame on the null device: with nothing changed, and with one text changing every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UISystem.h"

namespace {
using namespace engine;

// The static_cast holds only because CreateUIObject gives its objects a RectTransform as their
// transform; a plain GameObject must not be passed through here.
RectTransform* Node(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent->transform());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Image* Img(GameObject* parent, const char* name, Vector2 pos, Vector2 size, Color c) {
    auto* img = Node(parent, name, pos, size)->gameObject()->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

Text* Label(GameObject* parent, const char* name, Vector2 pos, Vector2 size, const std::string& s, int fontSize) {
    auto* t = Node(parent, name, pos, size)->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleLeft);
    return t;
}

// The world, the null device and the objects of one dialog, built and drawn once by the
// constructor so that a benchmark starts from a finished frame. The counter pointer is borrowed
// from the object tree and must not be used after the world is gone.
struct Dialog {
    std::unique_ptr<World> world = std::make_unique<World>();
    NullRenderDevice device{1080, 1920};
    Text* counter = nullptr;
    int graphics = 0;

    Dialog() {
        RegisterUITypes();
        UISystem& ui = world->Service<UISystem>();
        ui.SetRenderDevice(&device);
        GameObject* root = CreateUIObject("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        GameObject* panel = Img(root, "Panel", {0, 0}, {900, 1400}, Color(0.2f, 0.3f, 0.5f))->gameObject();
        Label(panel, "Title", {0, 640}, {800, 80}, "每日任务 Daily quests", 48);
        counter = Label(panel, "Counter", {300, 640}, {200, 80}, "0", 40);
        Img(panel, "Close", {400, 650}, {80, 80}, Color::red());
        Img(panel, "Banner", {0, 500}, {800, 160}, Color(0.9f, 0.7f, 0.2f));
        RectTransform* list = Node(panel, "List", {0, -100}, {820, 1000});
        list->gameObject()->AddComponent<RectMask2D>();
        auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        // The rows ask for 20 x 90 plus 19 gaps of 8, 1952 in all, against a list 1000 high. With
        // forced expansion off, height is shared out by the rows' own preference.
        group->SetSpacing(8);
        group->SetChildForceExpandHeight(false);
        for (int i = 0; i < 20; ++i) {
            GameObject* row = Img(list->gameObject(), "Row", {0, 0}, {820, 90}, Color(0.3f, 0.3f, 0.6f))->gameObject();
            row->AddComponent<LayoutElement>()->SetPreferredHeight(90);
            Label(row, "Name", {-100, 0}, {500, 80}, "任务 Quest " + std::to_string(i + 1), 32);
            Img(row, "Icon", {360, 0}, {70, 70}, Color::green());
        }
        graphics = 4 + 20 * 3;
        // This first frame takes the initial layout and text work out of the timed loops of the
        // benchmarks that build their dialog beforehand.
        Frame();
    }
    // Members are destroyed in reverse order, so the device would go first; the world is dropped
    // by hand while the device that its UISystem points to still exists.
    ~Dialog() { world.reset(); }

    // Drives the UI system directly instead of calling world->Frame(), so the timings leave out
    // the world's other phases. PrepareFrame comes before Draw, so that drawing sees the changes
    // made since the last frame.
    void Frame() {
        UISystem& ui = world->Service<UISystem>();
        device.BeginFrame(Color::black());
        ui.PrepareFrame();
        ui.Draw(device);
        device.EndFrame();
    }
};

void BM_DialogNothingDirty(benchmark::State& state) {
    Dialog d;
    for (auto _ : state) d.Frame();
    state.counters["graphics"] = d.graphics;
    state.counters["drawCalls"] = d.device.Stats().drawCalls;
}
BENCHMARK(BM_DialogNothingDirty);

// The label already reads "0" when the loop starts, so the first pass writes the same text again;
// the changes begin with the second.
void BM_DialogOneTextChanging(benchmark::State& state) {
    Dialog d;
    int n = 0;
    for (auto _ : state) {
        // Cycling through 100 values: the rasterizer's cache holds them after the first round, as a
        // timer's seconds would be.
        d.counter->SetText(std::to_string(n++ % 100));
        d.Frame();
    }
    state.counters["graphics"] = d.graphics;
}
BENCHMARK(BM_DialogOneTextChanging);

// Each pass writes a number not used before, starting at 1000000, so text cached from earlier
// passes cannot answer for the whole string. The offset keeps it at seven digits for the first
// 9,000,000 passes.
void BM_DialogOneTextNeverSeenBefore(benchmark::State& state) {
    Dialog d;
    int n = 0;
    for (auto _ : state) {
        d.counter->SetText(std::to_string(1000000 + n++));
        d.Frame();
    }
}
BENCHMARK(BM_DialogOneTextNeverSeenBefore);

// The dialog lives inside the loop body, so each pass times the world's creation, the build, the
// first frame and the teardown together.
void BM_DialogBuild(benchmark::State& state) {
    for (auto _ : state) {
        Dialog d;
        benchmark::DoNotOptimize(d.counter);
    }
}
BENCHMARK(BM_DialogBuild)->Unit(benchmark::kMillisecond);

}  // namespace
