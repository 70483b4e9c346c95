#include "ui/widgets/CExtension.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
// Two digits at least, the sign in front, as the "D2" number format writes it.
std::string D2(int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }
}  // namespace

void CExtension::SetText(engine::GameObject* obj, std::string_view value) {
    if (!obj) return;
    if (auto* t = obj->GetComponent<engine::Text>()) t->SetText(std::string(value));
}

void CExtension::SetText(engine::Text* objText, std::string_view value) {
    if (objText) objText->SetText(std::string(value));
}

std::string CExtension::TimeText(std::string_view preFix, double time) {
    // The components of a duration: truncated toward zero, each keeping the duration's sign.
    const int64_t total = std::isfinite(time) ? static_cast<int64_t>(std::trunc(time)) : 0;
    const int64_t minutes = (total / 60) % 60;
    const int64_t seconds = total % 60;
    return std::string(preFix) + D2(minutes) + ":" + D2(seconds);
}

void CExtension::SetTimeText(engine::Text* text, std::string_view preFix, double time) {
    if (text) text->SetText(TimeText(preFix, time));
}
