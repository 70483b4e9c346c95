/*
 * Steps a number within its limits and passes the result to SetNumber, which stores, displays and
 * announces it without clamping.
 */
#include "ui/widgets/UpDownNumber.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonSound.h"

void UpDownNumber::SetNumber(int32_t value) {
    number = value;
    if (auto* t = GetComponent<engine::Text>())
        t->SetText(hasLimit ? std::to_string(number) + "/" + std::to_string(max) : std::to_string(number));
    onNumberChanged.Invoke();
}

void UpDownNumber::Start() { SetNumber(number); }

void UpDownNumber::OnNumberChanged(int32_t value) {
    ButtonSound::PlayButton();
    if (max == 0) return;
    // Widened to 64 bits so that the addition cannot overflow. With a limit, min 1 and max 10,
    // stepping 8 by 5 gives 13, stored as 10.
    const int64_t next = static_cast<int64_t>(number) + value;
    // min wins over max when a template gives them the wrong way round.
    if (hasLimit) SetNumber(static_cast<int32_t>(std::max<int64_t>(min, std::min<int64_t>(next, max))));
    else SetNumber(static_cast<int32_t>(std::clamp<int64_t>(std::max<int64_t>(next, min), INT32_MIN, INT32_MAX)));
}
