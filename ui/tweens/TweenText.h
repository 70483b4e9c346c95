#pragma once
// TweenText: a UI tweener counting a number shown in the object's Text from `from` to `to` (score and
// coin read-outs), rounded to `digits` decimals. The text is looked up on each use; without one the
// tween logs "Text null" and shows nothing.
// Owned by its GameObject; callbacks follow engine::UITweener's rules.
#include <string>

#include "engine/tween/UITweener.h"
#include "engine/ui/Text.h"

class TweenText : public engine::UITweener {
public:
    float from = 0;
    float to = 0;
    float mValue = 0;
    engine::Ref<engine::Text> mText;
    int32_t digits = 0;

    float value() const { return mValue; }
    engine::Text* cacheText();
    // Shows `v` rounded to `digits` decimals (halves to even) in the shortest general form, with the
    // current language's decimal separator. Usable as a value callback.
    void ValueUpdate(float v, bool isFinished);

    // Counts `label` from `from` to `to` over `duration` seconds after `delay`.
    static TweenText* Begin(engine::Text* label, float duration, float delay, float from, float to);

    // The text ValueUpdate shows for `v` with `digits` decimals.
    static std::string Format(float v, int digits);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
