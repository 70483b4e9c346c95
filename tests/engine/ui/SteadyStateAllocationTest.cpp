// A warm UI frame allocates nothing: layout, canvas rebuilds after a move and a text change between
// cached values, pointer routing with hover changes and a drag, and drawing. Allocations are counted by
// replacing the global operator new for this test program (read only here); under AddressSanitizer the
// sanitizer owns the allocation functions, so the count is not taken there.

#include "engine/render/NullRenderDevice.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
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

}  // namespace
