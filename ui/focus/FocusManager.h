#pragma once
// The remote-control and keyboard navigation's centre.
//
// FocusManager keeps the focusable items of the open screens in containers, one per focus area
// (FocusRoot), chooses which item holds the focus at the end of a frame that asked for it, and routes
// the FocusInputListener's events: a direction to the focused item's neighbour search, OK to the
// focused item, back to the top cancel item (held back by a shield unless that item belongs to the
// top area), menu and home to the top menu and home items. FocusFinger, the indicator, follows the
// focused item.
//
// Navigation is switched on by SetEnable(true) and starts off; the game never switches it on. While it
// is off, registration is refused, no container is made and nothing is focused; the manager and its
// listener still exist once a focus component has been enabled, the listener polls, the cancel, shield,
// menu and home lists still fill, DisableOnFocusable objects stay and EnableOnFocusable ones hide.
//
// The manager (with its listener) is made by Ins() on a hidden object "FocusManager(AUTO)" kept across
// scene loads; Existing() never makes it. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/AutoSingleton.h"
#include "foundation/core/Singleton.h"

namespace QuibPlugin::Focus {

class FocusItem;
class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

// The root of one focus area; set in the screen templates.
class FocusRoot : public engine::MonoBehaviour {
public:
    int PriorityLevel = 0;
    int RootLayer = 0;
};

class FocusContainer {
public:
    engine::Ref<FocusRoot> Root;
    std::vector<engine::Ref<FocusItem>> Items;  // in registration order
};

class FocusManager : public AutoSingleton<FocusManager> {
public:
    static constexpr std::string_view autoObjectName = "FocusManager(AUTO)";

    std::function<void()> OnLoseFocus = [] {};
    std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};
    std::vector<engine::Ref<FocusCancelItem>> CancelItems;
    std::vector<engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
    std::vector<engine::Ref<FocusMenuItem>> MenuItems;
    std::vector<engine::Ref<FocusHomeItem>> HomeItems;
    std::vector<std::string> FirstFocusItems;
    std::vector<FocusContainer> Containers;  // in creation order
    engine::Ref<FocusItem> CurrentFocusItem;
    bool _needUpdate = false;

    bool Enable() const { return _Enable; }
    // Switching it on runs InitFocus first; switching it off only clears the flag.
    void SetEnable(bool value);
    bool ClickEnable() const { return clickEnable_; }
    void SetClickEnable(bool v) { clickEnable_ = v; }
    bool BackEnable() const { return backEnable_; }
    void SetBackEnable(bool v) { backEnable_ = v; }
    bool CanUpdate() const { return canUpdate; }
    void SetCanUpdate(bool v) { canUpdate = v; }

    // Refused while the navigation is off (`onDone` is not run then).
    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
    void UnRegister(FocusRoot* root, FocusItem* item);
    void Focus(FocusItem* item);
    // Four frames later, unless by then the focus sits in another area than `item`.
    void FocusDelayed(FocusItem* item);
    void OnUpdateList() { _needUpdate = canUpdate; }

    void AddFirstFocus(const std::string& name);
    void RemoveFirstFocus(const std::string& name);
    bool ContainsFirstFocus(std::string_view name) const;

    // Cleans out destroyed items and empty containers, then the container of the highest priority
    // (the later one on a tie); null when none is left. Valid until the containers change.
    FocusContainer* LastFocusContainer();
    // The items the focus is chosen among; empty without containers. The list is the manager's own
    // scratch, valid until the next call.
    const std::vector<engine::Ref<FocusItem>>& LastFocusItems();
    // The items a direction key searches over from the focused item; empty without one.
    const std::vector<engine::Ref<FocusItem>>& CurrentFocusItems();

    // The end-of-frame choice (run by the frame's end hook while _needUpdate is set).
    void ChooseFocus();

    bool canUpdate = false;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void InitFocus();
    void MoveFocus(int dir);
    FocusCancelItem* BackTarget();
    engine::Routine UpdateListNextFrame();
    engine::Routine FocusAfterFrames(engine::Ref<FocusItem> item);

    bool _Enable = false;
    bool clickEnable_ = false;
    bool backEnable_ = false;
    int endHook_ = 0;
    std::vector<engine::Ref<FocusItem>> scratch_;
};

// The focus indicator: follows the focused item, gliding (15 x the unscaled frame time) when the item
// asks for it, else jumping there. Its frame (traContent) takes the item's size plus kFrameMargin, so
// one frame fits round and wide buttons alike.
class FocusFinger : public Singleton<FocusFinger> {
public:
    static constexpr float kFrameMargin = 28;

    engine::Ref<engine::RectTransform> traContent;
    engine::Ref<FocusItem> _item;

    void SetData(FocusItem* item);
    void SetPositionDir(engine::Vector3 pos);
    void LateUpdate() override;

private:
    void FitTo(const FocusItem& item);
};

// A back target: the top enabled one answers the back key with a click on its object.
class FocusCancelItem : public engine::MonoBehaviour {
public:
    engine::Ref<FocusRoot> Root;

    virtual void FindRoot();
    virtual void OnBackDown() {}
    virtual void OnBackUp();
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FindRootLater();
};

// While one is enabled, the back key reaches only a cancel item of the top focus area.
class FocusShieldCancelItem : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class FocusMenuItem : public engine::MonoBehaviour {
public:
    virtual void OnMenu();
    void OnEnable() override;
    void OnDisable() override;
};

class FocusHomeItem : public engine::MonoBehaviour {
public:
    virtual void OnHome();
    void OnEnable() override;
    void OnDisable() override;
};

// Its object stays active only while the navigation is off.
class DisableOnFocusable : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};

// Its object stays active only while the navigation is on.
class EnableOnFocusable : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};

}  // namespace QuibPlugin::Focus
