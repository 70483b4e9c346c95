#pragma once
// Input replayed from a script, for tests and headless runs (`--script FILE`). One event per line:
//
//   <frame> down <x> <y>        pointer (mouse button 0, finger 0) pressed at a point
//   <frame> move <x> <y>        pointer moved
//   <frame> up <x> <y>          pointer released
//   <frame> key down <Name>     key pressed: a KeyCode name (Escape, UpArrow, JoystickButton11)
//   <frame> key up <Name>       or a decimal key code (10)
//   <frame> screenshot <file.png>
//   <frame> pause | resume      application sent to / back from the background
//   <frame> quit
//
// Points are in design-resolution pixels as one reads a screenshot: x right, y DOWN from the top
// edge; the source turns them into the engine's y-up convention. `#` starts a comment; blank lines
// are skipped. A bad line is logged with its file and line number and skipped. Events run in frame
// order (lines of one frame in file order); Poll(frame) applies every event due by `frame`, so a
// replay is deterministic. The frame loop owns the source; it allocates nothing while polling.
#include "engine/input/InputSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Screenshot,
                                     Pause, Resume, Quit };
    int frame = 0;
    Kind kind = Kind::Quit;
    Vector2 point;  // as written: y down from the top
    KeyCode key = KeyCode::None;
    std::string path;
};

class ScriptInputSource : public InputSource {
public:
    enum class LineStatus { Event, Blank, Error };

    // Parses one line. On Error, `error` says what is wrong (without file or line).
    static LineStatus ParseLine(std::string_view line, ScriptEvent& out, std::string& error);

    // `designHeight` converts the script's y-down points.
    explicit ScriptInputSource(float designHeight);
    void SetDesignHeight(float designHeight) { designHeight_ = designHeight; }
    // Points written in a design resolution, played on a frame of another size: they land where the
    // design area sits when fitted whole and centred in the frame (the game's own fitting).
    void SetFrame(Vector2 design, Vector2 frame);

    // Replaces the loaded events with the file's. False (with an error log) when it cannot be read;
    // bad lines are logged and skipped and do not make it fail.
    bool Load(const std::string& path);
    // The same from text; `sourceName` stands for the file name in error logs.
    void LoadText(std::string_view text, std::string_view sourceName);

    void Poll(int frame, InputState& state) override;

    const std::vector<ScriptEvent>& events() const { return events_; }
    // Every event has been applied.
    bool Finished() const { return next_ >= events_.size(); }

private:
    void Apply(const ScriptEvent& e, InputState& state) const;

    float designHeight_;
    float scale_ = 1;
    Vector2 offset_{0, 0};
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine
