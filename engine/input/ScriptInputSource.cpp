/*
 * Replays a text script as input, with one event per line after its frame number. LoadText passes
 * each line to ParseLine, logs and skips the bad ones, and sorts the events by frame. Poll walks
 * that list with next_, which moves only forward until another load resets it, and Apply turns
 * each event into a call on the InputState. Script points have y running down from the top and are
 * scaled, shifted and flipped when applied, so a SetFrame call affects the events polled after it.
 */
#include "engine/input/ScriptInputSource.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next whitespace-separated word off the front of `s`.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    size_t end = 0;
    while (end < s.size() && !IsSpace(s[end])) ++end;
    // An empty word means that nothing was left, which callers use to detect a missing part.
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

// The whole text must be the number: "12a" stops at the letter and is refused, and so is an empty
// text.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan", which would make no usable point.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool EndsWithPng(std::string_view path) {
    if (path.size() < 5) return false;  // a name before the extension
    std::string_view ext = path.substr(path.size() - 4);
    return ext[0] == '.' && (ext[1] == 'p' || ext[1] == 'P') && (ext[2] == 'n' || ext[2] == 'N') &&
           (ext[3] == 'g' || ext[3] == 'G');
}

}  // namespace

// Fills a local event and moves it to `out` only on success, so a blank or bad line leaves `out`
// alone. "12 down 100 50 # tap" becomes a PointerDown in frame 12 at (100, 50).
ScriptInputSource::LineStatus ScriptInputSource::ParseLine(std::string_view line, ScriptEvent& out,
                                                           std::string& error) {
    // The comment is cut off before anything else is read, so a screenshot path cannot contain
    // '#'.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::string_view rest = Trim(line);
    if (rest.empty()) return LineStatus::Blank;

    ScriptEvent e;
    std::string_view frameText = NextWord(rest);
    if (!ParseInt(frameText, e.frame) || e.frame < 0) {
        error = fmt::format("frame number expected, found '{}'", frameText);
        return LineStatus::Error;
    }
    std::string_view verb = NextWord(rest);
    if (verb.empty()) {
        error = "event expected after the frame number";
        return LineStatus::Error;
    }

    if (verb == "down" || verb == "move" || verb == "up") {
        e.kind = verb == "down" ? ScriptEvent::Kind::PointerDown
                 : verb == "move" ? ScriptEvent::Kind::PointerMove
                                  : ScriptEvent::Kind::PointerUp;
        // The two declarators are evaluated in order, so the first word is x and the second is y.
        std::string_view xs = NextWord(rest), ys = NextWord(rest);
        if (xs.empty() || ys.empty()) {
            error = fmt::format("'{}' needs a point: x y", verb);
            return LineStatus::Error;
        }
        if (!ParseFloat(xs, e.point.x) || !ParseFloat(ys, e.point.y)) {
            error = fmt::format("bad point '{} {}'", xs, ys);
            return LineStatus::Error;
        }
    } else if (verb == "key") {
        std::string_view dir = NextWord(rest);
        if (dir != "down" && dir != "up") {
            error = fmt::format("'key' needs 'down' or 'up', found '{}'", dir);
            return LineStatus::Error;
        }
        e.kind = dir == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
        std::string_view name = NextWord(rest);
        if (name.empty()) {
            error = "key name expected";
            return LineStatus::Error;
        }
        // "None" and "0" parse as a key code, but SetKey asserts a code above 0, so they are
        // refused here.
        if (!ParseKeyCode(name, e.key) || e.key == KeyCode::None) {
            error = fmt::format("unknown key '{}'", name);
            return LineStatus::Error;
        }
    } else if (verb == "screenshot") {
        // Takes the rest of the line and not one word, so a path may contain spaces. Emptying
        // `rest` lets the check for trailing words pass.
        std::string_view path = Trim(rest);
        rest = {};
        if (!EndsWithPng(path)) {
            error = path.empty() ? std::string("screenshot needs a file name")
                                 : fmt::format("screenshot file must end in .png, found '{}'", path);
            return LineStatus::Error;
        }
        e.kind = ScriptEvent::Kind::Screenshot;
        e.path = std::string(path);
    } else if (verb == "pause") {
        e.kind = ScriptEvent::Kind::Pause;
    } else if (verb == "resume") {
        e.kind = ScriptEvent::Kind::Resume;
    } else if (verb == "quit") {
        e.kind = ScriptEvent::Kind::Quit;
    } else {
        error = fmt::format("unknown event '{}'", verb);
        return LineStatus::Error;
    }

    // Catches surplus words after a complete event: "5 quit now" is refused because of 'now'.
    if (!Trim(rest).empty()) {
        error = fmt::format("unexpected '{}' at the end", Trim(rest));
        return LineStatus::Error;
    }
    out = std::move(e);
    return LineStatus::Event;
}

// Points are flipped against this height until SetFrame replaces it with the height of the frame.
ScriptInputSource::ScriptInputSource(float designHeight) : designHeight_(designHeight) {}

// A failed load leaves an empty script, not the previous one, so later polls apply nothing. Bad
// lines do not make the load fail.
bool ScriptInputSource::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("input", "cannot open input script '{}'", path);
        events_.clear();
        next_ = 0;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not an error here: copying no characters sets the fail bit of `text`, not
    // the bad bit of `in`.
    if (in.bad()) {
        Log::Error("input", "cannot read input script '{}'", path);
        events_.clear();
        next_ = 0;
        return false;
    }
    LoadText(text.str(), path);
    return true;
}

void ScriptInputSource::LoadText(std::string_view text, std::string_view sourceName) {
    events_.clear();
    next_ = 0;
    int lineNumber = 0;
    std::string error;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // Without a newline nl is npos and substr takes all that remains, so a last line needs no
        // line end. A '\r' before the newline is trimmed as whitespace in ParseLine.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNumber;
        ScriptEvent e;
        switch (ParseLine(line, e, error)) {
            case LineStatus::Event: events_.push_back(std::move(e)); break;
            case LineStatus::Blank: break;
            case LineStatus::Error:
                Log::Error("input", "{}:{}: {} (line skipped)", sourceName, lineNumber, error);
                break;
        }
    }
    // Lines may stand in any frame order, but Poll stops at the first event not yet due, so the
    // list must be sorted. The stable sort keeps events of the same frame as written, so a press
    // stays ahead of its release.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

void ScriptInputSource::Poll(int frame, InputState& state) {
    while (next_ < events_.size() && events_[next_].frame <= frame) Apply(events_[next_++], state);
}

// Fits the design area into the frame with one scale and centres it. A 1280x720 design in a
// 1920x1200 frame gives a scale of min(1.5, 1.67) = 1.5 and an offset of (0, 60).
void ScriptInputSource::SetFrame(Vector2 design, Vector2 frame) {
    // Sizes that are not positive leave the earlier mapping in force and never reach the
    // divisions.
    if (design.x <= 0 || design.y <= 0 || frame.x <= 0 || frame.y <= 0) return;
    scale_ = std::min(frame.x / design.x, frame.y / design.y);
    offset_ = {(frame.x - design.x * scale_) * 0.5f, (frame.y - design.y * scale_) * 0.5f};
    designHeight_ = frame.y;
}

void ScriptInputSource::Apply(const ScriptEvent& e, InputState& state) const {
    // Scaling and shifting come before the flip, because designHeight_ holds the frame's height
    // after SetFrame. With the 1920x1200 example, (100, 50) becomes (150, 135) and then (150,
    // 1065).
    const Vector2 at{offset_.x + e.point.x * scale_, offset_.y + e.point.y * scale_};
    Vector2 p{at.x, designHeight_ - at.y};
    switch (e.kind) {
        case ScriptEvent::Kind::PointerDown: state.SetMouseButton(0, true, p); break;
        case ScriptEvent::Kind::PointerMove: state.SetMousePosition(p); break;
        case ScriptEvent::Kind::PointerUp: state.SetMouseButton(0, false, p); break;
        case ScriptEvent::Kind::KeyDown: state.SetKey(e.key, true); break;
        case ScriptEvent::Kind::KeyUp: state.SetKey(e.key, false); break;
        case ScriptEvent::Kind::Screenshot: state.RequestScreenshot(e.path); break;
        case ScriptEvent::Kind::Pause: state.RequestPause(true); break;
        case ScriptEvent::Kind::Resume: state.RequestPause(false); break;
        case ScriptEvent::Kind::Quit: state.RequestQuit(); break;
    }
}

}  // namespace engine
