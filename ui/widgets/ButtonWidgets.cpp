/*
 * Describes the widget classes to the engine's type registry under string names, with their base,
 * fields and named methods, then gives UIMethodRegistry the methods that take one argument. Both
 * registries are keyed by plain strings, so the type names in the second part repeat those in the
 * first. Nothing is created here; the code only records member pointers and one lambda.
 */
#include "ui/widgets/ButtonWidgets.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIMethodRegistry.h"
#include "ui/widgets/AutoAudioBtn.h"
#include "ui/widgets/ButtonShake.h"
#include "ui/widgets/CButton.h"
#include "ui/widgets/CProgress.h"
#include "ui/widgets/CTextNumber.h"
#include "ui/widgets/CurrencyCoin.h"
#include "ui/widgets/CurrencyRuby.h"
#include "ui/widgets/MyButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/RaycastHole.h"
#include "ui/widgets/TabBehaviour.h"
#include "ui/widgets/TabBtn.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/UpDownNumber.h"

void RegisterButtonWidgets() {
    // The flag is set before the registration work, so a second call returns at once, even one
    // made from inside the calls below. It has no lock: call from one thread.
    static bool done = false;
    if (done) return;
    done = true;
    // Widgets below hold references to engine controls, such as the Button and the Images of
    // CButton.
    engine::RegisterUIControlTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    using engine::MonoBehaviour;

    // The strings are the registered names and do not follow a C++ rename: after renaming a
    // member, keep its string unless the users of that name change too.
    r.Class<MyButton>("MyButton")
        .Base<MonoBehaviour>()
        .Field("_button", &MyButton::_button)
        .Method("OnButtonClick", &MyButton::OnButtonClick);
    // The base entry comes just before this one. It already lists _button and OnButtonClick, so
    // only the members TButton adds appear here.
    r.Class<TButton>("TButton")
        .Base<MyButton>()
        .Field("isOn", &TButton::isOn)
        .Field("on", &TButton::on)
        .Field("off", &TButton::off);
    // SetActiveSprite and SetText take an argument, so they are not listed here but bound through
    // UIMethodRegistry at the end.
    r.Class<CButton>("CButton")
        .Base<MonoBehaviour>()
        .Field("images", &CButton::images)
        .Field("activeSprites", &CButton::activeSprites)
        .Field("inactiveSprites", &CButton::inactiveSprites)
        .Field("activeTextColor", &CButton::activeTextColor)
        .Field("inActiveTextColor", &CButton::inActiveTextColor)
        .Field("button", &CButton::button)
        .Field("buttonText", &CButton::buttonText)
        .Field("isActive", &CButton::isActive);
    // Only the name and the base are recorded; this entry lists no fields or methods.
    r.Class<AutoAudioBtn>("AutoAudioBtn").Base<MonoBehaviour>();
    r.Class<RaycastHole>("RaycastHole").Base<MonoBehaviour>().Field("hole", &RaycastHole::hole);
    // Toggle and UpdateButtons are registered here by name, while SetIsOn, which takes a bool, is
    // bound further down.
    r.Class<ToggleButton>("ToggleButton")
        .Base<MonoBehaviour>()
        .Field("on", &ToggleButton::on)
        .Field("off", &ToggleButton::off)
        .Field("isOn", &ToggleButton::isOn)
        .Method("Toggle", &ToggleButton::Toggle)
        .Method("UpdateButtons", &ToggleButton::UpdateButtons);
    r.Class<RadioGroup>("RadioGroup")
        .Base<MonoBehaviour>()
        .Field("highlights", &RadioGroup::highlights)
        .Field("preferenceKey", &RadioGroup::preferenceKey)
        .Field("selectedIndex", &RadioGroup::selectedIndex)
        .Method("SaveChanged", &RadioGroup::SaveChanged);
    r.Class<TabBehaviour>("TabBehaviour")
        .Base<MonoBehaviour>()
        .Field("tabButtons", &TabBehaviour::tabButtons)
        .Field("tabContents", &TabBehaviour::tabContents)
        .Field("selectedSprite", &TabBehaviour::selectedSprite)
        .Field("unselectedSprite", &TabBehaviour::unselectedSprite)
        .Field("selectColor", &TabBehaviour::selectColor)
        .Field("currentTab", &TabBehaviour::currentTab);
    // The registered name drops the UI namespace. The two TabBtn bindings at the end use the same
    // short string.
    r.Class<UI::TabBtn>("TabBtn")
        .Base<MonoBehaviour>()
        .Field("_toggle", &UI::TabBtn::_toggle)
        .Field("activeNode", &UI::TabBtn::activeNode)
        .Field("disactiveNode", &UI::TabBtn::disactiveNode)
        .Field("contents", &UI::TabBtn::contents)
        .Field("onActiveChange", &UI::TabBtn::onActiveChange)
        .Field("customArg", &UI::TabBtn::customArg)
        .Field("isActived", &UI::TabBtn::isActived);
    // The field onNumberChanged and the method OnNumberChanged, bound below, differ only in the
    // case of the first letter, so take care with the spelling of either.
    r.Class<UpDownNumber>("UpDownNumber")
        .Base<MonoBehaviour>()
        .Field("hasLimit", &UpDownNumber::hasLimit)
        .Field("max", &UpDownNumber::max)
        .Field("min", &UpDownNumber::min)
        .Field("number", &UpDownNumber::number)
        .Field("onNumberChanged", &UpDownNumber::onNumberChanged);
    // CTextNumber::Awake copies defaultValue into number, so a starting value belongs in
    // defaultValue; one put in number before Awake is overwritten.
    r.Class<CTextNumber>("CTextNumber")
        .Base<MonoBehaviour>()
        .Field("defaultValue", &CTextNumber::defaultValue)
        .Field("number", &CTextNumber::number)
        .Method("UpdateUI", &CTextNumber::UpdateUI);
    // reachTargets is run-time state (made at start), not a template field.
    r.Class<CProgress>("CProgress")
        .Base<MonoBehaviour>()
        .Field("targetsPercent", &CProgress::targetsPercent)
        .Field("maxProgress", &CProgress::maxProgress)
        .Field("stars", &CProgress::stars)
        .Field("rectransform", &CProgress::rectransform)
        .Field("maxWidth", &CProgress::maxWidth)
        .Field("current", &CProgress::current)
        .Method("UpdateUI", &CProgress::UpdateUI);
    r.Class<CurrencyCoin>("CurrencyCoin")
        .Base<MonoBehaviour>()
        .Field("_text", &CurrencyCoin::_text)
        .Field("_contentSizeFitter", &CurrencyCoin::_contentSizeFitter)
        .Method("UpdateBalance", &CurrencyCoin::UpdateBalance);
    r.Class<CurrencyRuby>("CurrencyRuby").Base<MonoBehaviour>().Method("UpdateBalance", &CurrencyRuby::UpdateBalance);
    // ButtonShake::Start passes the string "DoShake" to Invoke and InvokeRepeating, so keep the
    // method name here and the one there the same.
    r.Class<ButtonShake>("ButtonShake")
        .Base<MonoBehaviour>()
        .Field("anim", &ButtonShake::anim)
        .Field("shakeOnStart", &ButtonShake::shakeOnStart)
        .Field("repeatRateSeconds", &ButtonShake::repeatRateSeconds)
        .Field("inTimeSeconds", &ButtonShake::inTimeSeconds)
        .Method("DoShake", &ButtonShake::DoShake);

    using M = engine::UIMethodRegistry;
    // The template arguments give the component class and the argument type; the strings give the
    // type name, as registered above, and the method name. The argument type has to match the
    // method's parameter, for example float for CProgress::SetCurrent.
    M::Register<RadioGroup, int32_t>("RadioGroup", "OnItemClick", &RadioGroup::OnItemClick);
    M::Register<TabBehaviour, int32_t>("TabBehaviour", "SetCurrentTab", &TabBehaviour::SetCurrentTab);
    M::Register<UI::TabBtn, bool>("TabBtn", "OnToggleOn", &UI::TabBtn::OnToggleOn);
    M::Register<UI::TabBtn, bool>("TabBtn", "SetActive", &UI::TabBtn::SetActive);
    M::Register<UpDownNumber, int32_t>("UpDownNumber", "OnNumberChanged", &UpDownNumber::OnNumberChanged);
    M::Register<CTextNumber, int32_t>("CTextNumber", "SetNumber", &CTextNumber::SetNumber);
    M::Register<CProgress, float>("CProgress", "SetCurrent", &CProgress::SetCurrent);
    M::Register<ToggleButton, bool>("ToggleButton", "SetIsOn", &ToggleButton::SetIsOn);
    M::Register<TButton, bool>("TButton", "SetIsOn", &TButton::SetIsOn);
    M::Register<CButton, bool>("CButton", "SetActiveSprite", &CButton::SetActiveSprite);
    // SetText takes a const reference while the registered argument type is plain std::string, so
    // a lambda passes the value on.
    M::RegisterCall<CButton, std::string>("CButton", "SetText",
                                          [](CButton& b, const std::string& s) { b.SetText(s); });
}
