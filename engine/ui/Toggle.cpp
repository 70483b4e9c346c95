/*
 * Switches toggles on and off and keeps a group to one that is on. Clicks, callers and the group
 * itself end up in Toggle::Set, which stores the value and then lets NotifyToggleOn switch the
 * others off through the same Set. A toggle is in the group's list only between OnEnable and
 * OnDisable: group_ names the chosen group, registeredIn_ the one whose list holds it now.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect();
}

void Toggle::SetGroup(ToggleGroup* g) { SetGroupInternal(g, true); }

void Toggle::SetGroupInternal(ToggleGroup* g, bool setMember) {
    // Leaves through registeredIn_, since group_ is also a template field and may already name
    // another group.
    if (ToggleGroup* old = registeredIn_.get()) old->UnregisterToggle(this);
    registeredIn_.reset();
    if (setMember) group_ = g;
    // An inactive toggle only remembers its group; OnEnable registers it later, passing setMember
    // false.
    if (!g || !IsActive()) return;
    g->RegisterToggle(this);
    registeredIn_ = g;
    if (isOn_) g->NotifyToggleOn(this);
}

void Toggle::Set(bool v, bool notify) {
    if (v == isOn_) return;
    const bool before = isOn_;
    // Stored before the group is asked: when A goes on, B's Set(false) finds A on through
    // AnyTogglesOn and may therefore go off.
    isOn_ = v;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive() && registeredIn_.get() == g) {
        // The last toggle on in a group that must keep one stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            // Restores the value when the last toggle on is clicked: isOn_ then equals `before`,
            // and no event fires.
            isOn_ = true;
            // Listeners of the other toggles may destroy this one, so no member is touched until
            // the handle is checked.
            Ref<Toggle> self = this;
            g->NotifyToggleOn(this, notify);
            if (!self) return;
        }
    }
    PlayEffect();
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroupInternal(group_.get(), false);
    // A template writes isOn_ without going through Set, so the graphic is brought in line here.
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* old = registeredIn_.get()) old->UnregisterToggle(this);
    registeredIn_.reset();
    Selectable::OnDisable();
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle has been destroyed are dropped along the way.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return r.get() == t || !r; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
        Log::Error("ui", "toggle \"{}\" is not in group \"{}\"", toggle ? toggle->name() : std::string("null"), name());
        return;
    }
    // A copy: callbacks may register, unregister or switch toggles.
    std::vector<Ref<Toggle>> others = toggles_;
    for (auto& r : others) {
        Toggle* t = r.get();
        if (!t || t == toggle) continue;
        t->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
    out.clear();
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff_;
    // With the rule in force, Set would turn the last toggle straight back on.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> all = toggles_;
    for (auto& r : all)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff_ = keep;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn()) {
        for (auto& r : toggles_)
            if (Toggle* t = r.get()) {
                // Listeners run here may change toggles_, so the loop must end right after this
                // call.
                t->SetIsOn(true);
                break;
            }
    }
    std::vector<Toggle*> on;
    ActiveToggles(on);
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::Start() {
    // Checks again after OnEnable, as toggles enabled later than the group were not yet in its
    // list then.
    UIBehaviour::Start();
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    UIBehaviour::OnEnable();
    EnsureValidState();
}

}  // namespace engine
