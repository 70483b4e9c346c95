// Slider values, the fill and handle laid out from them, and dragging.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/json/Json.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/ControlsTestSupport.h"

namespace {
using controls_test::Screen;
using engine::RectTransform;
using engine::Slider;
using engine::Vector2;

class SliderTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A 400 x 40 slider (screen x 340..740) with a fill area and a handle area that stretch over it.
        RectTransform* rt = MakeRect(root, "Slider", {0, 0}, {400, 40});
        rt->gameObject()->AddComponent<engine::Image>();
        slider = rt->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = MakeRect(rt->gameObject(), "Fill Area", {0, 0}, {0, 0});
        fillArea->StretchToParent();
        fill = MakeRect(fillArea->gameObject(), "Fill", {0, 0}, {0, 0});
        fill->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        RectTransform* handleArea = MakeRect(rt->gameObject(), "Handle Area", {0, 0}, {0, 0});
        handleArea->StretchToParent();
        handle = MakeRect(handleArea->gameObject(), "Handle", {0, 0}, {20, 0});
        handle->gameObject()->AddComponent<engine::Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndNormalized) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float value, normalized;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},   {0, 1, false, 2, 1, 1},          {0, 1, false, -3, 0, 0},
        {10, 20, false, 15, 15, 0.5f},        {10, 20, true, 12.4f, 12, 0.2f}, {10, 20, true, 12.5f, 12, 0.2f},
        {10, 20, true, 12.6f, 13, 0.3f},      {0, 5, true, 99, 5, 1},          {-10, 10, false, 0, 0, 0.5f},
        {20, 10, false, 12, 12, 0.8f},  // reversed bounds: the value counts from min
        {3, 3, false, 7, 3, 0},         // empty range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set);
        slider->SetValueWithoutNotify(0);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-5f);
    }
    // The normalized value sets the value through the same rounding.
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetNormalizedValue(0.44f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    changes.clear();
    slider->SetValue(4.2f);  // rounds to the same value: no callback
    EXPECT_TRUE(changes.empty());
    slider->SetMaxValue(3);  // the bounds move the value, which is announced
    EXPECT_EQ(changes, (std::vector<float>{3}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEveryDirection) {
    struct Case {
        Slider::Direction dir;
        Vector2 fillMin, fillMax, handleMin, handleMax;
    } cases[] = {
        {Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        {Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}},
    };
    slider->SetValue(0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        slider->SetDirection(c.dir);
        EXPECT_EQ(fill->anchorMin(), c.fillMin);
        EXPECT_EQ(fill->anchorMax(), c.fillMax);
        EXPECT_EQ(handle->anchorMin(), c.handleMin);
        EXPECT_EQ(handle->anchorMax(), c.handleMax);
    }
    // A filled image keeps its rect and shows the value by its fill amount.
    slider->SetDirection(Slider::Direction::LeftToRight);
    auto* img = fill->gameObject()->GetComponent<engine::Image>();
    img->SetType(engine::Image::Type::Filled);
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.6f);
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, PressAndDragSetTheValue) {
    Step();  // the canvas fits the screen
    // A press on the track jumps there; dragging follows the pointer at once (no drag threshold).
    Press(Screen(-100, 0));  // a quarter along
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    Move(Screen(100, 5));
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    Move(Screen(900, 0));  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Release(Screen(900, 0));
    EXPECT_FALSE(changes.empty());

    // A press on the handle keeps the offset: the value does not jump.
    slider->SetValue(0.5f);
    Step();
    Press(Screen(6, 0));  // 6 units right of the handle's centre
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Move(Screen(46, 0));
    EXPECT_NEAR(slider->value(), 0.6f, 0.01f);
    Release(Screen(46, 0));

    // Not interactable: neither press nor drag change it.
    slider->SetInteractable(false);
    Press(Screen(-190, 0));
    Move(Screen(-150, 0));
    Release(Screen(-150, 0));
    EXPECT_NEAR(slider->value(), 0.6f, 0.01f);
}

TEST_F(SliderTest, TemplateFieldsMayComeInAnyOrder) {
    auto doc = engine::json::Parse(R"({"template": {"name": "S", "components": [
        {"type": "RectTransform"}, {"type": "Slider", "value": 7, "wholeNumbers": true, "maxValue": 10, "minValue": 5}]}})");
    ASSERT_TRUE(doc.has_value());
    auto t = engine::Template::FromJson(*doc, "UI/S.json");
    ASSERT_NE(t, nullptr);
    engine::GameObject* go = engine::Instantiate(*t, root->transform());
    ASSERT_NE(go, nullptr);
    Slider* s = go->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(s->value(), 7);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.4f);
}

}  // namespace
