// A warm UI frame allocates nothing: layout, canvas rebuilds after a move and a text change between
// cached values, pointer routing with hover changes and a drag, and drawing. Allocations are counted by
// replacing the global operator new for this test program (read only here); under AddressSanitizer the
// sanitizer owns the allocation functions, so the count is not taken there.

#include <string>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestSupport.h"

#include "tests/support/AllocationCounter.h"


namespace {
using engine::Vector2;

struct Hover : engine::MonoBehaviour, engine::IPointerEnterHandler, engine::IPointerExitHandler, engine::IDragHandler {
    void OnPointerEnter(engine::PointerEventData&) override { ++enters; }
    void OnPointerExit(engine::PointerEventData&) override { ++exits; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    int enters = 0, exits = 0, drags = 0;
};

class UISteadyStateTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        ui().SetRenderDevice(&device);
    }
    void TearDown() override {
        UITest::TearDown();
        tw.world.reset();
    }
    void DrawFrame() {
        device.BeginFrame(engine::Color::black());
        ui().Draw(device);
        device.EndFrame();
    }
    engine::NullRenderDevice device{1080, 1920};
};

TEST_F(UISteadyStateTest, WarmFramesAllocateNothing) {
    engine::GameObject* root = MakeCanvas();
    engine::Image* panel = Img(root, "Panel", {0, 0}, {900, 1200});
    auto* hover = panel->gameObject()->AddComponent<Hover>();
    engine::RectTransform* list = MakeRect(panel->gameObject(), "List", {0, 0}, {800, 1000});
    list->gameObject()->AddComponent<engine::RectMask2D>();
    auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    std::vector<engine::Image*> rows;
    for (int i = 0; i < 10; ++i) {
        engine::Image* row = Img(list->gameObject(), "Row", {0, 0}, {800, 80});
        row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(80);
        row->gameObject()->AddComponent<Hover>();
        rows.push_back(row);
    }
    engine::RectTransform* labelRt = MakeRect(panel->gameObject(), "Label", {0, 550}, {400, 60});
    auto* label = labelRt->gameObject()->AddComponent<engine::Text>();
    const std::string values[2] = {"Score 10", "Score 20"};

    // One round of the scripted frames: the pointer sweeps down across the rows while pressed
    // (hover changes and a drag), the label flips between two texts, a row moves.
    auto round = [&](int r) {
        label->SetText(values[r % 2]);
        rows[0]->rectTransform()->SetLocalScale({r % 2 ? 1.0f : 0.9f, 1, 1});
        input.SetMouseButton(0, true, {540, 1400});
        Frame();
        DrawFrame();
        for (int y = 1400; y > 500; y -= 90) {
            Move({540, static_cast<float>(y)});
            DrawFrame();
        }
        input.SetMouseButton(0, false, {540, 500});
        Frame();
        DrawFrame();
    };
    for (int r = 0; r < 4; ++r) round(r);  // warm: capacities grown, both texts cached
    ASSERT_GT(rows[0]->GetComponent<Hover>()->drags, 0);  // pressed on the first row
    ASSERT_GT(hover->enters, 0);
    ASSERT_GT(rows[5]->GetComponent<Hover>()->enters, 0);
    long before = testing_support::Allocations();
    for (int r = 0; r < 4; ++r) round(r);
    long during = testing_support::Allocations() - before;
#if SKY_COUNT_ALLOCATIONS
    EXPECT_EQ(during, 0);
#else
    (void)during;
#endif
}

// A balance label whose number changes every frame, never repeating: once its texture exists, every new
// number is drawn into that same texture, with no allocation and no new texture.
TEST_F(UISteadyStateTest, ATextChangingEveryFrameReusesItsTextureAndAllocatesNothing) {
    engine::GameObject* root = MakeCanvas();
    engine::RectTransform* rt = MakeRect(root, "Balance", {0, 0}, {400, 60});
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetAlignment(engine::TextAnchor::MiddleRight);
    long value = 1000000;
    auto step = [&] {
        label->SetText(std::to_string(value++));
        Frame();
        DrawFrame();
    };
    for (int i = 0; i < 30; ++i) step();
    engine::TextRasterizer* r = ui().textRasterizer();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(label->mainTexture(), nullptr);
    const engine::Texture* texture = label->mainTexture();
    const long created = device.TexturesCreated();
    const long rasterized = r->RasterizeCount();
    const long reused = r->ReusedTextures();
    const long before = testing_support::Allocations();
    for (int i = 0; i < 200; ++i) step();
    const long during = testing_support::Allocations() - before;
    EXPECT_EQ(r->RasterizeCount() - rasterized, 200) << "every number is drawn";
    EXPECT_EQ(r->ReusedTextures() - reused, 200);
    EXPECT_EQ(device.TexturesCreated(), created);
    EXPECT_EQ(label->mainTexture(), texture);
    ASSERT_FALSE(device.Calls().empty());
#if SKY_COUNT_ALLOCATIONS
    EXPECT_EQ(during, 0);
#else
    (void)during;
#endif
}

}  // namespace
