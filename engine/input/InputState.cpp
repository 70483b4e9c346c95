/*
 * Keeps one byte of flags per key and turns presses and releases into the down, held and up
 * answers of a frame. A change that BeginFrame must clear or finish puts the key in listed_, so a
 * new frame visits those keys and not the whole table. A release in the same frame as its press is
 * held back, along with the pointer motion after it. The touch and the axes are worked out on
 * demand from the same flags and pointer positions.
 */
#include "engine/input/InputState.h"

#include <cassert>

namespace engine {

InputState::InputState() { inputString_.reserve(64); }

std::uint8_t InputState::Flags(KeyCode key) const {
    int i = static_cast<int>(key);
    assert(i >= 0 && i < KeyCodeCount);
    return keys_[i];
}

KeyCode InputState::MouseKey(int button) {
    assert(button >= 0 && button < MouseButtonCount);
    return MouseButtonKey(button);
}

// The kListed flag keeps a key from being entered twice, so listedCount_ cannot pass KeyCodeCount,
// the size of listed_.
void InputState::List(int key) {
    std::uint8_t& f = keys_[static_cast<size_t>(key)];
    if (f & kListed) return;
    f |= kListed;
    listed_[static_cast<size_t>(listedCount_++)] = static_cast<std::uint16_t>(key);
}

void InputState::BeginFrame() {
    // Only keys that went down or up last frame have flags to clear; a key whose release was held
    // back goes up now and is listed again, for its up flag to clear a frame later. Listing again
    // writes at most where this loop has already read.
    const int n = listedCount_;
    listedCount_ = 0;
    for (int k = 0; k < n; ++k) {
        const int i = listed_[static_cast<size_t>(k)];
        std::uint8_t& f = keys_[static_cast<size_t>(i)];
        // Must be cleared before List below, which would otherwise take the key as already
        // entered.
        f &= static_cast<std::uint8_t>(~kListed);
        if (f & kReleaseNextFrame) {
            f = kUp;
            --heldCount_;
            List(i);
        } else {
            f &= static_cast<std::uint8_t>(~(kDown | kUp));
        }
    }
    // Taken before the deferred position is applied, so held-back motion counts for the new frame.
    // A press at (10, 10) and release at (30, 10) in one frame give an Ended touch with a delta of
    // (20, 0) in the next.
    frameStartMouse_ = mousePosition_;
    if (pointerDeferred_) {
        mousePosition_ = deferredMouse_;
        pointerDeferred_ = false;
    }
    downThisFrame_ = false;
    scrollDelta_ = Vector2{};
    inputString_.clear();
}

void InputState::SetKey(KeyCode key, bool down) {
    int i = static_cast<int>(key);
    assert(i > 0 && i < KeyCodeCount && "SetKey with an invalid key code");
    std::uint8_t& f = keys_[i];
    if (down) {
        if (f & kHeld) {
            // Down, up and down again within one frame: the key simply stays held.
            f &= static_cast<std::uint8_t>(~kReleaseNextFrame);
            return;
        }
        f |= kHeld | kDown;
        ++heldCount_;
        downThisFrame_ = true;
        List(i);
        return;
    }
    if (!(f & kHeld) || (f & kReleaseNextFrame)) return;
    // The press belongs to this frame, so the key stays held and counted until BeginFrame finishes
    // the release.
    if (f & kDown) {
        f |= kReleaseNextFrame;
        List(i);
        return;
    }
    f = static_cast<std::uint8_t>((f & ~kHeld) | kUp);
    --heldCount_;
    List(i);
}

void InputState::SetMousePosition(Vector2 position) {
    if (pointerDeferred_)
        deferredMouse_ = position;
    else
        mousePosition_ = position;
}

void InputState::SetMouseButton(int button, bool down, Vector2 position) {
    KeyCode key = MouseKey(button);
    // Decided before the position is written, because pointerDeferred_ selects which of the two
    // positions SetMousePosition changes.
    if (!down && !pointerDeferred_ && GetKey(key) && GetKeyDown(key)) {
        // The release waits for the next frame; so does the pointer, so that the touch that Began
        // here ends where it was let go.
        pointerDeferred_ = true;
    }
    SetMousePosition(position);
    SetKey(key, down);
}

// Leaves kListed and a held-back release in place, so BeginFrame still finds the key. None and
// codes outside the table are ignored.
void InputState::TakeKey(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= KeyCodeCount) return;
    keys_[i] &= static_cast<std::uint8_t>(~(kDown | kUp));
}

// Scans the whole table, since a key held for several frames is no longer listed. The mask drops a
// held-back release; if it stayed, BeginFrame would take the key off heldCount_ a second time.
void InputState::ReleaseAll() {
    for (int i = 0; i < KeyCodeCount; ++i) {
        std::uint8_t& f = keys_[static_cast<size_t>(i)];
        if (!(f & kHeld)) continue;
        f = static_cast<std::uint8_t>((f & (kDown | kListed)) | kUp);
        List(i);
    }
    heldCount_ = 0;
}

int InputState::touchCount() const {
    std::uint8_t f = Flags(KeyCode::Mouse0);
    return (f & (kHeld | kUp)) ? 1 : 0;
}

Touch InputState::GetTouch(int index) const {
    assert(index >= 0 && index < touchCount() && "GetTouch index out of range");
    (void)index;
    std::uint8_t f = Flags(KeyCode::Mouse0);
    Touch t;
    t.fingerId = 0;
    t.position = mousePosition_;
    if (f & kDown) {
        t.phase = TouchPhase::Began;
        return t;
    }
    t.deltaPosition = mousePosition_ - frameStartMouse_;
    if (!(f & kHeld))
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

std::optional<std::string> InputState::TakeScreenshotRequest() {
    // Moving from an optional leaves it engaged, so the reset is what makes the request come out
    // only once.
    std::optional<std::string> r = std::move(screenshotRequest_);
    screenshotRequest_.reset();
    return r;
}

std::optional<bool> InputState::TakePauseRequest() {
    std::optional<bool> r = pauseRequest_;
    pauseRequest_.reset();
    return r;
}

float InputState::GetAxis(std::string_view name) const {
    auto pair = [this](KeyCode minus1, KeyCode minus2, KeyCode plus1, KeyCode plus2) {
        const bool minus = GetKey(minus1) || GetKey(minus2);
        const bool plus = GetKey(plus1) || GetKey(plus2);
        return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
    };
    if (name == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // A pointer that goes from x 100 to x 130 in this frame answers about 3.
    if (name == "Mouse X") return (mousePosition_.x - frameStartMouse_.x) * kMouseAxisScale;
    if (name == "Mouse Y") return (mousePosition_.y - frameStartMouse_.y) * kMouseAxisScale;
    return 0.0f;
}

}  // namespace engine
