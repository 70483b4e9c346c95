// The UI types as data names them: a RectTransform made from its registered type, fields by name.
#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::TypeRegistry;
namespace json = engine::json;

// Creates UI components from types looked up by name and writes their fields from JSON text, the
// way data would. Set parses the text and hands the value to the registry's SetField with the
// component's own type info; the tests then read the result back through the typed getters.
// Refused values must leave a field usable.
class RegistrationTest : public ui_test::UITest {
protected:
    // Returns false both for text that does not parse and for a refused value. The parse failure
    // also fails the test, so a typo in the JSON cannot pass as an expected refusal.
    bool Set(engine::Component* c, const char* field, const char* jsonText) {
        std::optional<json::JsonValue> v = json::Parse(jsonText);
        EXPECT_TRUE(v.has_value()) << jsonText;
        if (!v) return false;
        engine::BindContext ctx;
        ctx.where = "test";
        return TypeRegistry::Get().SetField(*c->typeInfo(), c, field, *v, ctx);
    }
};

TEST_F(RegistrationTest, ComponentsAndFieldsByName) {
    const engine::TypeInfo* rtType = TypeRegistry::Get().Find("RectTransform");
    ASSERT_NE(rtType, nullptr);
    EXPECT_TRUE(rtType->isTransform);
    // Passing the registered type makes it the object's transform, which the cast below confirms.
    engine::GameObject* go = engine::GameObject::Create("Node", nullptr, rtType);
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(Set(rt, "sizeDelta", "[200, 100]"));
    EXPECT_TRUE(Set(rt, "pivot", "[0, 1]"));
    // A pivot of (0, 1) is the top-left corner, so the rect extends 200 to the right and 100 down
    // from it.
    EXPECT_EQ(rt->rect(), (engine::Rect{0, -100, 200, 100}));

    auto* image = dynamic_cast<engine::Image*>(go->AddComponent(*TypeRegistry::Get().Find("Image")));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Set(image, "type", "\"Filled\""));
    EXPECT_TRUE(Set(image, "fillMethod", "\"Horizontal\""));
    EXPECT_TRUE(Set(image, "fillAmount", "0.25"));
    EXPECT_TRUE(Set(image, "color", "\"#FF000080\""));
    EXPECT_TRUE(Set(image, "material", "\"UI/Default-Grey\""));
    EXPECT_EQ(image->type(), engine::Image::Type::Filled);
    EXPECT_EQ(image->fillMethod(), engine::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    // The last two hex digits are the alpha: 0x80 is 128 / 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(image->color().a, 0.5f, 0.01f);
    EXPECT_TRUE(image->material()->grey());
    EXPECT_TRUE(Set(image, "type", "2"));  // numbers work too
    EXPECT_EQ(image->type(), engine::Image::Type::Tiled);

    engine::GameObject* labelGo = engine::CreateUIObject("Label");
    auto* text = dynamic_cast<engine::Text*>(labelGo->AddComponent(*TypeRegistry::Get().Find("Text")));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(Set(text, "text", "\"你好\""));
    EXPECT_TRUE(Set(text, "fontSize", "40"));
    EXPECT_TRUE(Set(text, "alignment", "\"LowerRight\""));
    EXPECT_TRUE(Set(text, "horizontalOverflow", "\"Overflow\""));
    EXPECT_EQ(text->text(), "你好");
    EXPECT_EQ(text->fontSize(), 40);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::LowerRight);
    EXPECT_EQ(text->horizontalOverflow(), engine::Text::HorizontalWrapMode::Overflow);

    auto* group = dynamic_cast<engine::VerticalLayoutGroup*>(
        labelGo->AddComponent(*TypeRegistry::Get().Find("VerticalLayoutGroup")));
    ASSERT_NE(group, nullptr);
    // Four different numbers, so two swapped sides would show up in the comparison.
    EXPECT_TRUE(Set(group, "padding", "[1, 2, 3, 4]"));
    EXPECT_TRUE(Set(group, "spacing", "6"));
    EXPECT_EQ(group->padding(), (engine::RectOffset{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(group->spacing(), 6);
    // These types are only looked up, not created; a missing one is reported by name and the loop
    // goes on.
    for (const char* name : {"Canvas", "CanvasScaler", "CanvasGroup", "RawImage", "RectMask2D", "Mask", "LayoutElement",
                             "HorizontalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter", "EventSystem"})
        EXPECT_NE(TypeRegistry::Get().Find(name), nullptr) << name;
}

TEST_F(RegistrationTest, BadValuesAreRefusedAndKeepTheField) {
    engine::GameObject* go = engine::CreateUIObject("Node");
    auto* image = go->AddComponent<engine::Image>();
    // Declared before the first bad value and alive until the test ends, so both refusals happen
    // under it.
    testing_support::ExpectErrors guard;
    EXPECT_FALSE(Set(image, "type", "\"Round\""));
    EXPECT_EQ(image->type(), engine::Image::Type::Simple);
    // The result of Set is ignored here; what counts is that an unknown material name leaves the
    // image with the default one.
    Set(image, "material", "\"UI/Nope\"");
    EXPECT_TRUE(image->material()->IsDefault());
}

}  // namespace
