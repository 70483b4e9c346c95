/*
 * Fills the type registry with the widget classes, tying each name and member string to a C++
 * member. The engine's UI types go in first, then the tween components if they are still absent,
 * then the widgets, which name those engine types as bases. A static flag makes the whole run
 * happen once.
 */
#include "ui/widgets/DisplayWidgets.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIModule.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/AnimationInterval.h"
#include "ui/widgets/BatteryIcon.h"
#include "ui/widgets/LoadingItem.h"
#include "ui/widgets/NotificationAlert.h"
#include "ui/widgets/RawImagePot.h"
#include "ui/widgets/ShowByFunc.h"
#include "ui/widgets/TextWithIcon.h"
#include "ui/widgets/TimeLabel.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/TweenOnUIShow.h"

void RegisterDisplayWidgets() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within the registration returns at once.
    done = true;
    engine::RegisterUITypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // "UITweener" stands for the whole tween set: if that name is known, the set counts as
    // registered and is not added a second time.
    if (!r.Find("UITweener")) engine::RegisterTweenComponents();
    using engine::MonoBehaviour;

    // The strings are the names by which the registry knows the members, separate from the C++
    // identifiers; renaming a member in code leaves its string, and the data using it, as they
    // were.
    r.Class<TimerText>("TimerText")
        .Base<MonoBehaviour>()
        .Field("countUp", &TimerText::countUp)
        .Field("runOnStart", &TimerText::runOnStart)
        .Field("timeValue", &TimerText::timeValue)
        .Field("showHour", &TimerText::showHour)
        .Field("showMinute", &TimerText::showMinute)
        .Field("showSecond", &TimerText::showSecond)
        .Field("isRunning", &TimerText::isRunning)
        .Method("Run", &TimerText::Run)
        .Method("Stop", &TimerText::Stop)
        .Method("UpdateText", &TimerText::UpdateText);
    r.Class<TimeLabel>("TimeLabel").Base<MonoBehaviour>().Field("timeLabel", &TimeLabel::timeLabel);
    // The leading underscore of _lastLength is part of its registered name.
    r.Class<TextWithIcon>("TextWithIcon")
        .Base<MonoBehaviour>()
        .Field("icon", &TextWithIcon::icon)
        .Field("text", &TextWithIcon::text)
        .Field("_lastLength", &TextWithIcon::_lastLength)
        .Method("UpdateIconPosition", &TextWithIcon::UpdateIconPosition);
    r.Class<BatteryIcon>("BatteryIcon").Base<MonoBehaviour>().Field("slider", &BatteryIcon::slider);
    // The three methods are registered beside the fields, so they can be looked up by name as well
    // as called from code.
    r.Class<NotificationAlert>("NotificationAlert")
        .Base<MonoBehaviour>()
        .Field("notificationObj", &NotificationAlert::notificationObj)
        .Field("anim", &NotificationAlert::anim)
        .Field("alertType", &NotificationAlert::alertType)
        .Field("showAnimationTime", &NotificationAlert::showAnimationTime)
        .Method("OnAlertNotification", &NotificationAlert::OnAlertNotification)
        .Method("OnAlertComplete", &NotificationAlert::OnAlertComplete)
        .Method("OnHideNotification", &NotificationAlert::OnHideNotification);
    r.Class<AnimationInterval>("AnimationInterval")
        .Base<MonoBehaviour>()
        .Field("showTime", &AnimationInterval::showTime)
        .Field("waitTime", &AnimationInterval::waitTime)
        .Field("_tweener", &AnimationInterval::_tweener);
    // Registered without its namespace: the key is "ShowByFunc", not "UI::ShowByFunc".
    // TweenOnUIShow and LoadingItem follow the same rule.
    r.Class<UI::ShowByFunc>("ShowByFunc")
        .Base<MonoBehaviour>()
        .Field("InvokeTarget", &UI::ShowByFunc::InvokeTarget)
        .Field("FuncName", &UI::ShowByFunc::FuncName)
        .Field("Show", &UI::ShowByFunc::Show)
        .Field("Targets", &UI::ShowByFunc::Targets);
    // The screen base registers with the screen framework; until then the widget sits on MonoBehaviour.
    if (r.Of<QuibUI::UIBehaviour>()) r.Class<UI::TweenOnUIShow>("TweenOnUIShow").Base<QuibUI::UIBehaviour>();
    else r.Class<UI::TweenOnUIShow>("TweenOnUIShow").Base<MonoBehaviour>();
    r.Class<UI::LoadingItem>("LoadingItem").Base<MonoBehaviour>().Field("Text", &UI::LoadingItem::Text);
    // The one widget here based on an engine UI type instead of a behaviour, so it depends on
    // RegisterUITypes having run above.
    r.Class<RawImagePot>("RawImagePot")
        .Base<engine::RawImage>()
        .Field("OriginSize", &RawImagePot::OriginSize)
        .Method("SetOriginSize", &RawImagePot::SetOriginSize);
}
