#pragma once
// The input of one frame: held keys and the keys that went down or up in this frame, the mouse (which
// also acts as finger 0 of the touch screen), the scroll wheel, the text typed in this frame (UTF-8,
// as the keyboard's text input composes it), and the requests that input sources pass to the frame
// loop (quit, screenshot, application pause). The UI says whether it wants typed text (a text field
// is focused); a source that must switch its text input on for that reads textInputWanted(). The frame loop owns one, calls
// BeginFrame() and then its InputSource's Poll() at the start of every frame; game code reads it
// through the Input facade for the rest of the frame.
//
// Coordinates: design-resolution pixels, origin at the bottom-left corner, x right, y up.
//
// A press and a release of the same key or button that arrive within one frame are both seen: the
// release (and any pointer motion after it) is held back to the next frame, so GetKeyDown is true in
// this frame and GetKeyUp in the next one, and a quick tap still gives a touch that Began and Ended.
// Allocates nothing after construction, except for a screenshot request's path and typed text past
// its reserve.
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // motion since the previous frame; zero when the touch Began
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class InputState {
public:
    InputState();

    // Start of a frame: clears the down and up flags and the scroll delta, then applies the
    // releases held back from the last frame.
    void BeginFrame();

    // --- Writing (input sources) ---
    // A key or button went down (true) or up (false). A repeated down of a held key, or an up of a
    // key that is not held, changes nothing.
    void SetKey(KeyCode key, bool down);
    void SetMousePosition(Vector2 position);
    // Moves the pointer and presses or releases button 0..2 there.
    void SetMouseButton(int button, bool down, Vector2 position);
    void AddScroll(Vector2 delta) { scrollDelta_ += delta; }
    void AddText(std::string_view utf8) { inputString_.append(utf8); }
    // Every held key and button goes up now (focus lost, device unplugged).
    void ReleaseAll();
    // Something in front of the game (an ad over the screen) took this frame's press or release of
    // `key`: GetKeyDown and GetKeyUp answer false for the rest of the frame. A held key stays held,
    // and a release held back for the next frame still comes then.
    void TakeKey(KeyCode key);
    void RequestQuit() { quitRequested_ = true; }
    // The frame loop writes a PNG of the frame to `path` once the frame is drawn.
    void RequestScreenshot(std::string path) { screenshotRequest_ = std::move(path); }
    void RequestPause(bool paused) { pauseRequest_ = paused; }

    // --- Reading (game code, through Input) ---
    bool GetKey(KeyCode key) const { return Flags(key) & kHeld; }
    bool GetKeyDown(KeyCode key) const { return Flags(key) & kDown; }
    bool GetKeyUp(KeyCode key) const { return Flags(key) & kUp; }
    bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
    bool anyKey() const { return heldCount_ > 0; }
    bool anyKeyDown() const { return downThisFrame_; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    // The virtual axes, read from this frame's state alone (no smoothing, so a scripted frame gives
    // the same value every run): "Horizontal" is -1 while LeftArrow or A is held, +1 for RightArrow or
    // D, 0 for both or neither; "Vertical" likewise with DownArrow/S and UpArrow/W; "Mouse X" and
    // "Mouse Y" are the pointer's motion in this frame, design pixels times kMouseAxisScale. Any other
    // name answers 0.
    static constexpr float kMouseAxisScale = 0.1f;
    float GetAxis(std::string_view name) const;
    // The text typed in this frame; empty when none.
    const std::string& inputString() const { return inputString_; }
    // The mouse's left button is finger 0: one touch while it is held and in the frame it came up.
    int touchCount() const;
    // Asserts 0 <= index < touchCount().
    Touch GetTouch(int index) const;

    // --- Text input (the UI asks, sources read) ---
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool textInputWanted() const { return textInputWanted_; }

    // --- Requests (frame loop) ---
    bool QuitRequested() const { return quitRequested_; }
    // The pending screenshot path, once; empty afterwards.
    std::optional<std::string> TakeScreenshotRequest();
    // True (pause) or false (resume) when the application was sent to or back from the background
    // since the last call.
    std::optional<bool> TakePauseRequest();

private:
    // kListed: the key is in listed_, the keys BeginFrame must look at (down, up or a held-back release).
    static constexpr std::uint8_t kHeld = 1, kDown = 2, kUp = 4, kReleaseNextFrame = 8, kListed = 16;

    std::uint8_t Flags(KeyCode key) const;
    static KeyCode MouseKey(int button);
    void List(int key);

    std::array<std::uint8_t, KeyCodeCount> keys_{};
    std::array<std::uint16_t, KeyCodeCount> listed_{};
    int listedCount_ = 0;
    int heldCount_ = 0;
    bool downThisFrame_ = false;
    Vector2 mousePosition_;
    Vector2 frameStartMouse_;      // where the pointer was when the frame began
    bool pointerDeferred_ = false;  // motion after a held-back release waits for the next frame
    Vector2 deferredMouse_;
    Vector2 scrollDelta_;
    std::string inputString_;
    bool textInputWanted_ = false;
    bool quitRequested_ = false;
    std::optional<std::string> screenshotRequest_;
    std::optional<bool> pauseRequest_;
};

}  // namespace engine
