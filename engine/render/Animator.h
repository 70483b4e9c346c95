#pragma once
// Animator: plays the states of an AnimatorController on its object. A state is a sprite sequence
// (sprites at a frame rate, given to every AnimatedGraphic of the object: SpriteRenderer, UI images)
// and/or a clip of keys for the local scale, the local position (offsets from where the object stood
// when the animator was enabled) and the colour of the object's graphics. Parameters (float, int,
// bool, trigger) drive transitions; a trigger stays set until a transition consumes it.
//
// A component owned by its GameObject; the RenderSystem advances live animators once per frame after
// the tweens (before LateUpdate), and applies the pose at once. Enabling resets it to the default
// state and the parameters to their defaults. Transitions are instant (no blending); at most one is
// taken per frame: transitions from any state first, then from the current state, in file order. A
// transition from any state into the current state is taken only when it has a trigger condition.
//
// AnimatorController files (.json with an "animator" root; sprite paths may use "Atlas#name"):
//   {"animator": {
//     "parameters": [{"name": "shake", "type": "trigger"}, {"name": "show", "type": "bool", "default": true}],
//     "defaultState": "Idle",
//     "states": [
//       {"name": "Idle"},
//       {"name": "Boom", "sprites": ["Fx/Boom#1", "Fx/Boom#2"], "frameRate": 12, "loop": false},
//       {"name": "Blink", "length": 0.5, "speed": 1,
//        "color": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 0.25, "value": "#FFFFFF00", "ease": "InOutQuad"}],
//        "scale": [{"time": 0, "value": [1, 1, 1]}], "position": [{"time": 0, "value": [0, 0.1, 0]}]}],
//     "transitions": [
//       {"from": "Idle", "to": "Boom", "conditions": [{"parameter": "shake"}]},
//       {"from": "Boom", "to": "Idle", "exitTime": 1},
//       {"from": "Any", "to": "Blink", "conditions": [{"parameter": "show", "mode": "ifNot"}]}]}}
// Condition modes: "if" (bool true / trigger set; the default), "ifNot", "greater", "less", "equals",
// "notEqual" against "threshold". A key's "ease" shapes the segment that ends at it (default Linear).
// A state's length is its last key's time or its frame count / frameRate, whichever is longer.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LoadRequest;

// What an animator may drive on a component: its sprite and its colour.
class AnimatedGraphic {
public:
    virtual ~AnimatedGraphic() = default;
    virtual void SetAnimatedSprite(const SpritePtr& sprite) = 0;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

template <class V>
struct AnimationKey {
    float time = 0;
    V value{};
    Ease ease = Ease::Linear;  // shapes the segment that ends at this key
};

struct AnimatorState {
    std::string name;
    float speed = 1;
    bool loop = true;
    std::vector<SpritePtr> sprites;
    float frameRate = 12;
    std::vector<AnimationKey<Vector3>> scaleKeys;
    std::vector<AnimationKey<Vector3>> positionKeys;
    std::vector<AnimationKey<Color>> colorKeys;
    float length = 0;  // explicit length; the effective one is Length()

    float Length() const;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
};

class AnimatorController : public Asset {
public:
    // ---- Building (before the controller is shared) ----
    int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    int AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
    void SetDefaultState(int index) { defaultState_ = index; }

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

    // From a document with an "animator" root; null with a log line when it has none. Faulty
    // entries are logged with `displayName` and left out.
    static std::shared_ptr<AnimatorController> FromJson(const json::JsonValue& doc, std::string_view displayName);
    static std::shared_ptr<AnimatorController> LoadFrom(const LoadRequest& request);

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  // grows past 1 while a looping state repeats (integer part: loops done)
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour {
public:
    float speed = 1;
    bool updateUnscaled = false;  // run on unscaled time (for UI during a pause)

    std::shared_ptr<AnimatorController> controller() const { return controller_; }
    // Resets to the default state and the parameters to their defaults.
    void SetController(std::shared_ptr<AnimatorController> c);

    // Unknown parameter names log a warning and do nothing (getters give 0 / false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to a state at a normalised time and applies its pose; an unknown name logs a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    std::string_view currentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }

    // Advances by `deltaTime` seconds (the RenderSystem calls it each frame), takes a transition if
    // one is due and applies the pose.
    void Advance(float deltaTime);

protected:
    void EnabledChanged(bool nowLive) override;

private:
    void Reset();
    void Enter(int state, float normalizedTime);
    float NormalizedTime() const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool HasTrigger(const AnimatorTransition& t) const;
    void ApplyPose();
    float* Param(std::string_view name, AnimatorParameterType type, bool quiet = false);
    const float* Param(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;  // seconds in the current state
    Vector3 restPosition_;
    bool hasRest_ = false;
};

}  // namespace engine
