/*
 * Describes the UI controls to the type registry, so that their fields can be read from data, and
 * registers the setters that can be called by name. The enum and block codecs come first because
 * the Field calls further down need them for the controls' value types. RegisterUIControlTypes
 * then registers the base types, the controls and finally the named methods.
 */
#include "engine/ui/UIControls.h"

#include "engine/render/EnumCodec.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIMethodRegistry.h"
#include "engine/ui/UIModule.h"

namespace engine {

// ---- Field codecs of the controls' value types ----

// Enums read as their name ("ColorTint", any case) or their number.
SKY_NAMED_ENUM(Selectable::Transition, "None", "ColorTint", "Scale")
SKY_NAMED_ENUM(Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
SKY_NAMED_ENUM(ScrollRect::MovementType, "Unrestricted", "Elastic", "Clamped")
SKY_NAMED_ENUM(InputField::ContentType, "Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password",
                 "Pin")

namespace {
// An object whose members are read into fields; unknown members and wrong types fail the read.
template <class F>
bool ReadMember(const json::JsonValue& obj, const char* name, F& field, BindContext& c, bool& ok) {
    // The result says whether the member was present, not whether it was read well. An absent
    // member leaves the field as it is. A failed read clears `ok`, which is never set back, so
    // later members are still read but cannot hide the failure.
    if (const json::JsonValue* m = obj.Find(name)) {
        if (!FieldCodec<F>::Read(*m, field, c)) ok = false;
        return true;
    }
    return false;
}
bool OnlyKnown(const json::JsonValue& obj, std::initializer_list<std::string_view> known, BindContext& c) {
    // Stops at the first unknown name, so one error is reported even if several are wrong. An
    // empty object passes.
    for (const auto& m : obj.Members())
        if (std::find(known.begin(), known.end(), m.first) == known.end()) {
            c.Error("unknown member \"{}\"", m.first);
            return false;
        }
    return true;
}
}  // namespace

// Reads a partial object over the present block: {"fadeDuration": 0.2} changes that one value and
// keeps the five colours and the multiplier.
template <>
struct FieldCodec<Selectable::ColorBlock> {
    using B = Selectable::ColorBlock;
    static bool Read(const json::JsonValue& v, B& out, BindContext& c) {
        if (!v.IsObject()) return false;
        // An unknown member has already been reported through c.Error; the read then returns true
        // with `out` untouched. False is left for a value that is not an object or a member that
        // fails to read.
        if (!OnlyKnown(v, {"normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor",
                           "colorMultiplier", "fadeDuration"},
                       c))
            return true;
        // Works on a copy that starts from the present values: absent members keep theirs, and a
        // failure halfway cannot leave `out` partly changed.
        B b = out;
        bool ok = true;
        ReadMember(v, "normalColor", b.normalColor, c, ok);
        ReadMember(v, "highlightedColor", b.highlightedColor, c, ok);
        ReadMember(v, "pressedColor", b.pressedColor, c, ok);
        ReadMember(v, "selectedColor", b.selectedColor, c, ok);
        ReadMember(v, "disabledColor", b.disabledColor, c, ok);
        ReadMember(v, "colorMultiplier", b.colorMultiplier, c, ok);
        ReadMember(v, "fadeDuration", b.fadeDuration, c, ok);
        if (ok) out = b;
        return ok;
    }
    static json::JsonValue Write(const B& b) {
        json::JsonValue o = json::JsonValue::MakeObject();
        // The names written must match those Read accepts; a name added here alone would make
        // OnlyKnown reject the block when it is read back.
        o.Set("normalColor", FieldCodec<Color>::Write(b.normalColor));
        o.Set("highlightedColor", FieldCodec<Color>::Write(b.highlightedColor));
        o.Set("pressedColor", FieldCodec<Color>::Write(b.pressedColor));
        o.Set("selectedColor", FieldCodec<Color>::Write(b.selectedColor));
        o.Set("disabledColor", FieldCodec<Color>::Write(b.disabledColor));
        o.Set("colorMultiplier", json::JsonValue(static_cast<double>(b.colorMultiplier)));
        o.Set("fadeDuration", json::JsonValue(static_cast<double>(b.fadeDuration)));
        return o;
    }
    // The block has no text form, so parsing from a string fails whatever the string holds.
    static bool Parse(std::string_view, B&, BindContext&) { return false; }
};

template <>
struct FieldCodec<Selectable::ScaleBlock> {
    using B = Selectable::ScaleBlock;
    // Follows the same contract as the ColorBlock codec: unknown names leave the block alone,
    // absent members keep their values. A new member needs its name in the known list, a
    // ReadMember call and a line in Write.
    static bool Read(const json::JsonValue& v, B& out, BindContext& c) {
        if (!v.IsObject()) return false;
        if (!OnlyKnown(v, {"normalScale", "highlightedScale", "pressedScale", "selectedScale", "disabledScale",
                           "duration"},
                       c))
            return true;
        B b = out;
        bool ok = true;
        ReadMember(v, "normalScale", b.normalScale, c, ok);
        ReadMember(v, "highlightedScale", b.highlightedScale, c, ok);
        ReadMember(v, "pressedScale", b.pressedScale, c, ok);
        ReadMember(v, "selectedScale", b.selectedScale, c, ok);
        ReadMember(v, "disabledScale", b.disabledScale, c, ok);
        ReadMember(v, "duration", b.duration, c, ok);
        // If pressedScale reads as 0.9 but duration fails, the 0.9 has reached only the copy, and
        // `out` keeps both old values.
        if (ok) out = b;
        return ok;
    }
    static json::JsonValue Write(const B& b) {
        json::JsonValue o = json::JsonValue::MakeObject();
        // All six members are written, whether or not they were ever changed, so reading the
        // result back restores the whole block and does not depend on what the target held.
        o.Set("normalScale", json::JsonValue(static_cast<double>(b.normalScale)));
        o.Set("highlightedScale", json::JsonValue(static_cast<double>(b.highlightedScale)));
        o.Set("pressedScale", json::JsonValue(static_cast<double>(b.pressedScale)));
        o.Set("selectedScale", json::JsonValue(static_cast<double>(b.selectedScale)));
        o.Set("disabledScale", json::JsonValue(static_cast<double>(b.disabledScale)));
        o.Set("duration", json::JsonValue(static_cast<double>(b.duration)));
        return o;
    }
    static bool Parse(std::string_view, B&, BindContext&) { return false; }
};

void RegisterUIControlTypes() {
    // The flag is set before the work starts, so a repeated or nested call returns at once and
    // nothing is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUITypes();  // the bases (UIBehaviour, Graphic) register there
    TypeRegistry& r = TypeRegistry::Get();

    // Selectable precedes Button, Toggle, Slider and InputField, which name it as their base.
    // Entries made with Field bind to the members themselves, so a value read through them runs no
    // setter; what a setter would have done has to happen later, for instance on enable.
    r.Class<Selectable>("Selectable")
        .Base<UIBehaviour>()
        .Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition_)
        .Field("colors", &Selectable::colors_)
        .Field("scales", &Selectable::scales_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Method("Select", &Selectable::Select);
    r.Class<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
    // isOn, graphic and group are stored without Set or SetGroup, so no event fires and no group
    // is joined while reading. Toggle::OnEnable then registers with the group and updates the
    // graphic, whatever order the fields came in.
    r.Class<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic_)
        .Field("group", &Toggle::group_)
        .Field("onValueChanged", &Toggle::onValueChanged);
    r.Class<ToggleGroup>("ToggleGroup")
        .Base<UIBehaviour>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_)
        .Method("EnsureValidState", &ToggleGroup::EnsureValidState);
    // direction is the one Property here: reading it calls SetDirection, while the other entries,
    // value included, are stored directly.
    r.Class<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Property("direction", &Slider::direction, &Slider::SetDirection)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("onValueChanged", &Slider::onValueChanged);
    // ScrollRect builds on UIBehaviour, not Selectable, so it has no interactable, transition or
    // colour fields.
    r.Class<ScrollRect>("ScrollRect")
        .Base<UIBehaviour>()
        .Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::decelerationRate_)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
    // The text goes straight into text_, not through SetText, so storing it does not depend on
    // whether characterLimit and contentType were read before it.
    r.Class<InputField>("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("contentType", &InputField::contentType_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);

    using M = UIMethodRegistry;
    // Each entry is found by its type name and method name, so these strings are a contract with
    // the data that uses them: renaming a C++ method should leave its string alone. The template
    // arguments give the target type and the type of the single argument.
    M::Register<GameObject, bool>("GameObject", "SetActive", &GameObject::SetActive);
    M::Register<Behaviour, bool>("Behaviour", "SetEnabled", &Behaviour::SetEnabled);
    M::Register<Selectable, bool>("Selectable", "SetInteractable", &Selectable::SetInteractable);
    // This is the notifying setter, so a call by name fires onValueChanged when the value changes,
    // just as a click does.
    M::Register<Toggle, bool>("Toggle", "SetIsOn", &Toggle::SetIsOn);
    M::Register<Slider, float>("Slider", "SetValue", &Slider::SetValue);
    M::Register<Slider, float>("Slider", "SetNormalizedValue", &Slider::SetNormalizedValue);
    M::Register<ScrollRect, float>("ScrollRect", "SetHorizontalNormalizedPosition",
                                   &ScrollRect::SetHorizontalNormalizedPosition);
    M::Register<ScrollRect, float>("ScrollRect", "SetVerticalNormalizedPosition",
                                   &ScrollRect::SetVerticalNormalizedPosition);
    M::Register<ScrollRect, Vector2>("ScrollRect", "SetNormalizedPosition", &ScrollRect::SetNormalizedPosition);
    // The lambda gives the call the plain form of object and string, so InputField::SetText
    // receives the text alone.
    M::RegisterCall<InputField, std::string>("InputField", "SetText",
                                             [](InputField& f, const std::string& s) { f.SetText(s); });
    M::Register<Text, std::string>("Text", "SetText", &Text::SetText);
    M::Register<Image, float>("Image", "SetFillAmount", &Image::SetFillAmount);
    M::Register<Graphic, Color>("Graphic", "SetColor", &Graphic::SetColor);
}

}  // namespace engine
