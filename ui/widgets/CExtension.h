#pragma once
// CExtension: text setters: the text component on an object (nothing when it has none), a text
// component, and a "minutes:seconds" time with a prefix (hours dropped: 3,725 s gives "02:05").
// Static; main thread only.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CExtension {
public:
    static void SetText(engine::GameObject* obj, std::string_view value);
    static void SetText(engine::Text* objText, std::string_view value);
    static void SetTimeText(engine::Text* text, std::string_view preFix, double time);
    // preFix + "{0:D2}:{1:D2}" of the minutes and seconds components of `time` seconds.
    static std::string TimeText(std::string_view preFix, double time);
};
