#pragma once
// CommonTip: the toast, a one-line message that fades in (0.2 s), stays (1.2 s) and fades out
// (0.6 s), then hides. Made on the first message from the template "UI/CommonTip" under the scene's
// object "Canvas" and reused for every later one; a new message replaces the text at once and
// restarts the fade from alpha 0. The fade runs in real time, so a toast shown while the game is
// paused (time scale 0) is still seen.
//
// The toast belongs to its scene (a new scene makes a new one). Show may be called from any callback.
#include <string>
#include <string_view>

#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/core/Singleton.h"

class CommonTip : public Singleton<CommonTip> {
public:
    static constexpr const char* kTemplate = "UI/CommonTip";
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kStay = 1.2f;
    static constexpr float kFadeOut = 0.6f;

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> Content;
    engine::Sequence se;

    // Shows `text` as a toast; without the template or a "Canvas" object it logs and shows nothing.
    static void Show(std::string_view text);

private:
    void Play(std::string_view text);
};
