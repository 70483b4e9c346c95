#pragma once
// UI::TabBtn: tabs made of toggles; the TabBtns under one parent form a group. Switching a tab's
// toggle on (SetActive(true), or a click) reaches OnToggleOn, bound in the template to the toggle's
// value change; a tab that becomes active shows its active node and contents, tells its active
// siblings' tabs to look inactive (without touching their toggles), and raises
// onActiveChange(active, customArg). A tab already active does nothing further.
// Owned by its GameObject. onActiveChange listeners may do anything.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

namespace UI {

using TabBtnEvent = engine::UIEvent<bool, std::string>;

class TabBtn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::GameObject> activeNode;
    engine::Ref<engine::GameObject> disactiveNode;
    std::vector<engine::Ref<engine::GameObject>> contents;
    TabBtnEvent onActiveChange;
    std::string customArg;
    bool isActived = false;

    void Awake() override;
    // True switches the toggle on; false does nothing.
    void SetActive(bool active);
    void OnToggleOn(bool active);
    void HandleData(bool active);
};

}  // namespace UI
