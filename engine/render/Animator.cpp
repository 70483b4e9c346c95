/*
 * Loads animation controllers from JSON and plays them on game objects. A controller holds
 * parameters, states and transitions that refer to one another by index, while an Animator holds
 * the current state, its time and its own parameter values in the controller's parameter order.
 * Advance moves the time, takes at most one transition and ends in ApplyPose, which samples the
 * state's tracks and writes them to the transform and to the animated graphics on the same object.
 * SetController and going live both start the animator over through Reset.
 */
#include "engine/render/Animator.h"

#include "engine/assets/ResourceSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace engine {
namespace {

// Only declared, so a key type without its own specialisation fails to link.
template <class V>
V Lerp(const V& a, const V& b, float t);
// Unclamped, so that an ease result outside 0..1 overshoots the key values; the Color version does
// not clamp either.
template <>
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
template <>
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Keys are sorted by time; before the first and after the last the end values hold.
template <class V>
V Sample(const std::vector<AnimationKey<V>>& keys, float t) {
    // Needs at least one key; ApplyPose checks that a track is not empty before it samples it.
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The strict comparison lets two keys at one time make a jump: with keys at 0, 1 and 1,
        // sampling at exactly 1 passes over both and gives the last one's value.
        if (t < keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const float span = b.time - a.time;
            const float u = span > 0 ? (t - a.time) / span : 1.0f;
            // The ease comes from the key being approached. Between keys at 1 and 3, a time of 1.5
            // gives u = 0.25 before easing.
            return Lerp(a.value, b.value, Easing::Evaluate(b.ease, u));
        }
    }
    return keys.back().value;
}

template <class V>
float LastTime(const std::vector<AnimationKey<V>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

template <class V>
bool ReadKeys(const json::JsonValue* list, std::vector<AnimationKey<V>>& out, std::string_view where) {
    // A track is optional: a missing one leaves `out` empty, which ApplyPose takes as nothing to
    // animate.
    if (list == nullptr) return true;
    if (!list->IsArray()) {
        Log::Error("render", "{}: keys must be an array", where);
        return false;
    }
    BindContext ctx;
    for (const auto& k : list->Items()) {
        AnimationKey<V> key;
        const json::JsonValue* time = k.Find("time");
        const json::JsonValue* value = k.Find("value");
        if (time == nullptr || !time->IsNumber() || value == nullptr || !FieldCodec<V>::Read(*value, key.value, ctx)) {
            Log::Error("render", "{}: a key needs \"time\" and a \"value\"; left out", where);
            continue;
        }
        key.time = time->AsFloat();
        // A bad ease is only logged and the key is kept, unlike a bad time or value, which drops
        // the key.
        if (const auto* e = k.Find("ease"); e && !(e->IsString() && Easing::Parse(e->AsString(), key.ease)))
            Log::Error("render", "{}: unknown ease; using Linear", where);
        out.push_back(key);
    }
    // Sample needs ascending times. The sort is stable so that keys with equal times stay in file
    // order, which decides the value after a jump.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}

}  // namespace

// ---- AnimatorState / AnimatorController ----

float AnimatorState::Length() const {
    // The longest track sets the length, and an explicit length can only extend it. Six sprites at
    // 12 frames per second last 0.5 s, but a scale key at 0.8 makes the state 0.8 s long.
    float len = std::max({length, LastTime(scaleKeys), LastTime(positionKeys), LastTime(colorKeys)});
    if (!sprites.empty() && frameRate > 0) len = std::max(len, static_cast<float>(sprites.size()) / frameRate);
    return len;
}

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    // The returned index is what conditions store and what picks the value in each Animator's
    // values_.
    parameters_.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json::JsonValue& doc,
                                                                 std::string_view displayName) {
    const json::JsonValue* root = doc.Find("animator");
    if (root == nullptr || !root->IsObject()) {
        Log::Error("render", "{}: not an animator (no \"animator\" object)", displayName);
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    for (const auto& p : (*root)["parameters"].Items()) {
        const std::string& name = p["name"].AsString();
        const std::string& type = p["type"].AsString();
        AnimatorParameterType t;
        if (type == "float") t = AnimatorParameterType::Float;
        else if (type == "int") t = AnimatorParameterType::Int;
        else if (type == "bool") t = AnimatorParameterType::Bool;
        else if (type == "trigger") t = AnimatorParameterType::Trigger;
        else {
            Log::Error("render", "{}: parameter \"{}\": type must be float, int, bool or trigger; left out", displayName,
                       name);
            continue;
        }
        if (name.empty()) {
            Log::Error("render", "{}: a parameter without a name; left out", displayName);
            continue;
        }
        const json::JsonValue& d = p["default"];
        // Parameters of all four types are held as floats, so a boolean default becomes 1 or 0.
        c->AddParameter(name, t, d.IsBool() ? (d.AsBool() ? 1.0f : 0.0f) : d.AsFloat());
    }
    for (const auto& s : (*root)["states"].Items()) {
        AnimatorState st;
        st.name = s["name"].AsString();
        // States are looked up by name and FindState returns the first match, so a second state of
        // the same name could never be reached.
        if (st.name.empty() || c->FindState(st.name) >= 0) {
            Log::Error("render", "{}: a state needs a unique name; \"{}\" left out", displayName, st.name);
            continue;
        }
        st.speed = s["speed"].AsFloat(1.0f);
        st.loop = s["loop"].AsBool(true);
        st.frameRate = s["frameRate"].AsFloat(12.0f);
        st.length = s["length"].AsFloat(0.0f);
        // Length and ApplyPose turn time into frames with this rate, so it has to be above zero.
        if (st.frameRate <= 0) {
            Log::Error("render", "{}: state \"{}\": frameRate must be positive; using 12", displayName, st.name);
            st.frameRate = 12;
        }
        for (const auto& path : s["sprites"].Items()) {
            // A sprite that does not load gets no empty frame; the ones after it move up.
            if (auto sprite = Sprite::Load(path.AsString())) st.sprites.push_back(std::move(sprite));
        }
        const std::string where = std::string(displayName) + ": state \"" + st.name + "\"";
        ReadKeys(s.Find("scale"), st.scaleKeys, where);
        ReadKeys(s.Find("position"), st.positionKeys, where);
        ReadKeys(s.Find("color"), st.colorKeys, where);
        c->AddState(std::move(st));
    }
    if (c->states().empty()) {
        Log::Error("render", "{}: an animator needs at least one state", displayName);
        return nullptr;
    }
    // The default state and the transitions name states, so they are resolved only after the whole
    // state list has been read.
    if (const auto* d = root->Find("defaultState")) {
        const int idx = c->FindState(d->AsString());
        if (idx < 0) Log::Error("render", "{}: default state \"{}\" not found; using the first", displayName, d->AsString());
        else c->SetDefaultState(idx);
    }
    for (const auto& t : (*root)["transitions"].Items()) {
        AnimatorTransition tr;
        const std::string& from = t["from"].AsString();
        const std::string& to = t["to"].AsString();
        // -1 stands for any state, but FindState also returns -1 for an unknown name, so the check
        // below looks at the text again to tell the two apart.
        tr.from = (from.empty() || from == "Any") ? -1 : c->FindState(from);
        tr.to = c->FindState(to);
        if (tr.to < 0 || (tr.from < 0 && !(from.empty() || from == "Any"))) {
            Log::Error("render", "{}: transition \"{}\" -> \"{}\" names an unknown state; left out", displayName, from, to);
            continue;
        }
        // The mere presence of the key turns the exit time on. It is counted in plays of the
        // state: 1 means after one full length.
        if (const auto* e = t.Find("exitTime")) {
            tr.hasExitTime = true;
            tr.exitTime = e->AsFloat(1.0f);
        }
        bool ok = true;
        for (const auto& cond : t["conditions"].Items()) {
            AnimatorCondition ac;
            ac.parameter = c->FindParameter(cond["parameter"].AsString());
            const std::string mode = cond.Contains("mode") ? cond["mode"].AsString() : "if";
            if (mode == "if") ac.mode = AnimatorConditionMode::If;
            else if (mode == "ifNot") ac.mode = AnimatorConditionMode::IfNot;
            else if (mode == "greater") ac.mode = AnimatorConditionMode::Greater;
            else if (mode == "less") ac.mode = AnimatorConditionMode::Less;
            else if (mode == "equals") ac.mode = AnimatorConditionMode::Equals;
            else if (mode == "notEqual") ac.mode = AnimatorConditionMode::NotEqual;
            else ok = false;
            ac.threshold = cond["threshold"].AsFloat(0.0f);
            // One bad condition discards the whole transition, because without that condition it
            // would fire more freely than the file asks. It also keeps index -1 out of
            // ConditionsHold, which does not check.
            if (ac.parameter < 0 || !ok) {
                ok = false;
                break;
            }
            tr.conditions.push_back(ac);
        }
        // With neither conditions nor an exit time, ConditionsHold would be true at once and the
        // state would be left on the first Advance.
        if (!ok || (tr.conditions.empty() && !tr.hasExitTime)) {
            Log::Error("render", "{}: transition \"{}\" -> \"{}\": unknown parameter or mode, or neither conditions "
                                 "nor exitTime; left out", displayName, from, to);
            continue;
        }
        c->AddTransition(std::move(tr));
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFrom(const LoadRequest& request) {
    std::string text;
    if (!request.ReadAll(text)) return nullptr;
    json::ParseError err;
    auto doc = json::Parse(text, &err);
    if (!doc) {
        Log::Error("render", "{}: {}", request.displayName, err.Describe());
        return nullptr;
    }
    return FromJson(*doc, request.displayName);
}

// ---- Animator ----

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    // The old values are laid out for the old controller's parameters, so they cannot be carried
    // over.
    Reset();
}

void Animator::Reset() {
    values_.clear();
    // -1 means not started; the next Advance enters the default state.
    state_ = -1;
    time_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
}

void Animator::EnabledChanged(bool nowLive) {
    RenderSystem& rs = RenderSystem::Get();
    if (nowLive) {
        // Position keys are offsets from this rest position, so it is recorded before the animator
        // is registered and can move the transform.
        restPosition_ = transform()->localPosition();
        hasRest_ = true;
        Reset();
        rs.AddAnimator(this);
    } else {
        rs.RemoveAnimator(this);
    }
}

// Finds the slot of a parameter, or null when there is no controller, the name is unknown or the
// type differs. The pointer leads into values_ and must not be kept across a Reset.
float* Animator::Param(std::string_view name, AnimatorParameterType type, bool quiet) {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    // The size check covers parameters added to the controller after Reset copied the defaults.
    if (i < 0 || controller_->parameters()[static_cast<std::size_t>(i)].type != type ||
        static_cast<std::size_t>(i) >= values_.size()) {
        if (!quiet)
            Log::Warning("render", "animator on \"{}\": no parameter \"{}\" of that type", this->name(), name);
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(i)];
}

const float* Animator::Param(std::string_view name, AnimatorParameterType type) const {
    // The shared lookup changes nothing, so casting away const is harmless here. Quiet is set, so
    // getters give their fallback without a warning.
    return const_cast<Animator*>(this)->Param(name, type, true);
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that uses it is taken or ResetTrigger clears it.
    if (float* v = Param(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Param(name, AnimatorParameterType::Trigger)) *v = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Param(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* v = Param(name, AnimatorParameterType::Bool);
    return v && *v != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Param(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* v = Param(name, AnimatorParameterType::Float);
    return v ? *v : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Integers share the float storage, which is exact for magnitudes up to 16777216.
    if (float* v = Param(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const float* v = Param(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("render", "animator on \"{}\": no state \"{}\"", name(), state);
        return;
    }
    Enter(i, normalizedTime);
    // The pose is applied at once, so the new state shows without waiting for the next Advance.
    // Playing the current state again restarts it.
    ApplyPose();
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    // Starting at 0.5 in a state 2 s long sets time_ to 1; in a state of zero length it is 0.
    time_ = normalizedTime * controller_->states()[static_cast<std::size_t>(state)].Length();
}

std::string_view Animator::currentStateName() const {
    if (!controller_ || controller_->states().empty()) return {};
    // Before the first Advance the default state is reported, since that is the one to be entered.
    const int s = state_ >= 0 ? state_ : controller_->defaultState();
    return controller_->states()[static_cast<std::size_t>(s)].name;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const float len = controller_->states()[static_cast<std::size_t>(state_)].Length();
    // time_ is not wrapped for loops, so 3 s into a 2 s state gives 1.5. A state of zero length
    // counts as finished, which lets an exit time of up to 1 pass immediately.
    return len > 0 ? time_ / len : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    info.name = currentStateName();
    if (controller_ && state_ >= 0) {
        const auto& st = controller_->states()[static_cast<std::size_t>(state_)];
        info.length = st.Length();
        info.loop = st.loop;
        info.normalizedTime = NormalizedTime();
    }
    return info;
}

bool Animator::HasTrigger(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            return true;
    return false;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // The exit time is a further requirement on top of the conditions, and all of them must hold
    // together.
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0; break;
            case AnimatorConditionMode::IfNot: ok = v == 0; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || controller_->states().empty()) return;
    if (state_ < 0) Enter(controller_->defaultState(), 0);
    // The animator's speed and the state's speed multiply: 2 and 0.5 play at normal rate.
    time_ += deltaTime * speed * controller_->states()[static_cast<std::size_t>(state_)].speed;
    const auto& transitions = controller_->transitions();
    // The first pass tries transitions from any state and the second those from the current state,
    // so the former win whatever their place in the list. Within a pass, list order decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions) {
            if ((pass == 0) != (t.from < 0)) continue;
            if (pass == 1 && t.from != state_) continue;
            // From any state into the current one only on a trigger: a held bool would restart it
            // every frame.
            if (pass == 0 && t.to == state_ && !HasTrigger(t)) continue;
            if (!ConditionsHold(t)) continue;
            // Only the triggers of the transition taken are used up; others stay set for a later
            // Advance.
            for (const auto& c : t.conditions)
                if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                    values_[static_cast<std::size_t>(c.parameter)] = 0;
            Enter(t.to, 0);
            // Ends the outer loop as well, so there is one transition per call and the new state's
            // own transitions wait for the next one.
            pass = 2;
            break;
        }
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    if (!controller_ || state_ < 0) return;
    const AnimatorState& st = controller_->states()[static_cast<std::size_t>(state_)];
    const float len = st.Length();
    float t = time_;
    // Looping wraps the time, so 2.5 s in a 1 s state samples at 0.5; otherwise it stops at the
    // end. Negative time is held at 0 in both cases. The length test keeps fmod from dividing by
    // zero.
    if (len > 0) t = st.loop ? std::fmod(std::max(time_, 0.0f), len) : Mathf::Clamp(time_, 0.0f, len);
    GameObject* go = gameObject();
    if (!st.scaleKeys.empty()) transform()->SetLocalScale(Sample(st.scaleKeys, t));
    if (!st.positionKeys.empty()) {
        // Play can get here before the animator has ever been live, when no rest position has been
        // recorded yet.
        if (!hasRest_) {
            restPosition_ = transform()->localPosition();
            hasRest_ = true;
        }
        transform()->SetLocalPosition(restPosition_ + Sample(st.positionKeys, t));
    }
    // Only sprites and colours go to graphics, so a state without them skips the component scan.
    if (st.sprites.empty() && st.colorKeys.empty()) return;
    SpritePtr const* sprite = nullptr;
    if (!st.sprites.empty()) {
        auto frame = static_cast<std::size_t>(std::max(0.0f, std::floor(t * st.frameRate)));
        const std::size_t n = st.sprites.size();
        // Other tracks or an explicit length can outlast the sprites. With six sprites at 12
        // frames per second, 0.75 s gives frame 9: a loop shows 9 % 6 = 3, otherwise the last
        // frame, 5, is held.
        frame = st.loop ? frame % n : std::min(frame, n - 1);
        sprite = &st.sprites[frame];
    }
    const bool hasColor = !st.colorKeys.empty();
    const Color color = hasColor ? Sample(st.colorKeys, t) : Color();
    for (const auto& c : go->components()) {
        // Components no longer alive can still be in the list and must be passed over. Each live
        // graphic on this object gets the same sprite and colour.
        if (!c->IsAlive()) continue;
        auto* g = dynamic_cast<AnimatedGraphic*>(c.get());
        if (g == nullptr) continue;
        if (sprite != nullptr) g->SetAnimatedSprite(*sprite);
        if (hasColor) g->SetAnimatedColor(color);
    }
}

}  // namespace engine
