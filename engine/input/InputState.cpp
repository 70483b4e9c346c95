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

void InputState::BeginFrame() {
    for (std::uint8_t& f : keys_) {
        if (f & kReleaseNextFrame) {
            f = kUp;
            --heldCount_;
        } else {
            f &= static_cast<std::uint8_t>(~(kDown | kUp));
        }
    }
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
        return;
    }
    if (!(f & kHeld) || (f & kReleaseNextFrame)) return;
    if (f & kDown) {
        f |= kReleaseNextFrame;
        return;
    }
    f = static_cast<std::uint8_t>((f & ~kHeld) | kUp);
    --heldCount_;
}

void InputState::SetMousePosition(Vector2 position) {
    if (pointerDeferred_)
        deferredMouse_ = position;
    else
        mousePosition_ = position;
}

void InputState::SetMouseButton(int button, bool down, Vector2 position) {
    KeyCode key = MouseKey(button);
    if (!down && !pointerDeferred_ && GetKey(key) && GetKeyDown(key)) {
        // The release waits for the next frame; so does the pointer, so that the touch that Began
        // here ends where it was let go.
        pointerDeferred_ = true;
    }
    SetMousePosition(position);
    SetKey(key, down);
}

void InputState::TakeKey(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= KeyCodeCount) return;
    keys_[i] &= static_cast<std::uint8_t>(~(kDown | kUp));
}

void InputState::ReleaseAll() {
    for (std::uint8_t& f : keys_) {
        if (f & kHeld) f = static_cast<std::uint8_t>((f & kDown) | kUp);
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
    if (name == "Mouse X") return (mousePosition_.x - frameStartMouse_.x) * kMouseAxisScale;
    if (name == "Mouse Y") return (mousePosition_.y - frameStartMouse_.y) * kMouseAxisScale;
    return 0.0f;
}

}  // namespace engine
