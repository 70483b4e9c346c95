#pragma once
// TextWithIcon: keeps an icon beside a centred label whose text changes length (a price with a coin).
// Each fixed step, when the text's length (in UTF-16 units, as the layout data counts) changed, the
// label and the icon are moved apart by UpdateIconPosition.
// Owned by its GameObject.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class TextWithIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::Text> text;
    int32_t _lastLength = 0;

    void FixedUpdate() override;
    // w = length x font size (whole number) x 0.5 + 10; the text goes to (w / 3, 0, 0), the icon to
    // (-w / 1.5, 0, 0), in float.
    void UpdateIconPosition();

    static int32_t Utf16Length(std::string_view utf8);
};
