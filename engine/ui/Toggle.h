#pragma once
// Toggle: a Selectable switched on and off by clicks. `graphic` (a checkmark) is enabled while it is
// on. In a ToggleGroup at most one toggle is on; with allowSwitchOff false, clicking the toggle that
// is on leaves it on (exactly one stays on once one is). onValueChanged(bool) fires after every
// change, including a toggle switched off by its group.
//
// Template fields: "isOn" is the stored value (its group and graphic follow when it is enabled), so
// the order of fields in a file does not matter.
// Owned by its GameObject. Listeners may destroy or deactivate anything, the toggle included.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = UIEvent<bool>;
    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value and fires onValueChanged when it changed (its group may keep it on).
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    // Leaves the old group and joins `g` (null: none); joining on turns the group's others off.
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    friend void RegisterUIControlTypes();
    void Set(bool v, bool notify);
    void SetGroupInternal(ToggleGroup* g, bool notifyGroup);
    void PlayEffect();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredIn_;
};

// ToggleGroup: the set of toggles that name it as their group. The group keeps at most one of its
// enabled toggles on; without allowSwitchOff it also keeps one on (the first registered) once it
// starts. Owned by its GameObject; toggles register from their enable hooks.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    // Turns every other toggle of the group off (a toggle of another group is an error, logged).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    void ActiveToggles(std::vector<Toggle*>& out) const;
    Toggle* GetFirstActiveToggle() const;
    // Allowed even without allowSwitchOff (as a reset); the rule holds again at the next click.
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: one toggle on when none is; with several on, the first stays.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    void Start() override;
    void OnEnable() override;

private:
    friend void RegisterUIControlTypes();
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

inline ToggleGroup* Toggle::group() const { return group_.get(); }

}  // namespace engine
