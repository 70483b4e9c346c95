/*
 * Describes five UI components to the type registry: their class names, base classes and the
 * fields reachable by name. The engine's UI types, tweeners and audio tweens are registered first,
 * then the classes here, which derive from those types or hold references to them. A static flag
 * makes repeated calls return at once.
 */
#include "ui/tweens/UITweenComponents.h"

#include "engine/audio/TweenVolume.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenSize.h"
#include "engine/ui/UIModule.h"
#include "ui/tweens/SliderColors.h"
#include "ui/tweens/TweenCanvasGroupAlpha.h"
#include "ui/tweens/TweenSlider.h"
#include "ui/tweens/TweenText.h"
#include "ui/tweens/UIButtonScaleNew.h"

void RegisterUITweenComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made during registration would also return here.
    done = true;
    engine::RegisterUITypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // Finding UITweener is taken to mean the engine's tweeners are registered already, which
    // avoids doing it twice.
    if (!r.Find("UITweener")) engine::RegisterTweenComponents();
    engine::RegisterUITweenTypes();
    engine::RegisterAudioTweenTypes();
    using engine::UITweener;

    r.Class<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha")
        .Base<UITweener>()
        .Field("from", &TweenCanvasGroupAlpha::from)
        .Field("to", &TweenCanvasGroupAlpha::to)
        .Field("mCanvasGroup", &TweenCanvasGroupAlpha::mCanvasGroup);
    r.Class<TweenSlider>("TweenSlider")
        .Base<UITweener>()
        .Field("from", &TweenSlider::from)
        .Field("to", &TweenSlider::to)
        .Field("NeedCarry", &TweenSlider::NeedCarry)
        .Field("mSlider", &TweenSlider::mSlider)
        .Field("mValue", &TweenSlider::mValue);
    r.Class<TweenText>("TweenText")
        .Base<UITweener>()
        .Field("from", &TweenText::from)
        .Field("to", &TweenText::to)
        .Field("mValue", &TweenText::mValue)
        .Field("mText", &TweenText::mText)
        .Field("digits", &TweenText::digits);
    // Based on MonoBehaviour, not UITweener: it starts a TweenScale and is no tween itself.
    r.Class<UIButtonScaleNew>("UIButtonScaleNew")
        .Base<engine::MonoBehaviour>()
        .Field("tweenTarget", &UIButtonScaleNew::tweenTarget)
        .Field("up", &UIButtonScaleNew::up)
        .Field("pressed", &UIButtonScaleNew::pressed)
        .Field("duration", &UIButtonScaleNew::duration);
    // listener_ is left out because it is an id obtained from the slider's event at run time.
    r.Class<SliderColors>("SliderColors")
        .Base<engine::MonoBehaviour>()
        .Field("target", &SliderColors::target)
        .Field("colors", &SliderColors::colors)
        .Field("mSlider", &SliderColors::mSlider);
}
