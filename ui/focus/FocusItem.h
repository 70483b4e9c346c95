#pragma once
// Focus items: what the remote-control navigation can focus, placed on the buttons and cells of the
// screen templates. When a direction key is released the focused item picks its neighbour: the
// explicit one of that direction when it is set and active, else the best candidate of a weighted
// search over the item positions (inverse distance times DisWeight plus direction match times
// AngleWeight, candidates within Dot of the direction skipped, 1500 more for a straight neighbour
// close by in the same parent, RootWeight more in the same area; a later equal score does not win).
// An OK release becomes a click on the item's object.
//
// Enabled (and after a scene load while active) an item registers with the manager two frames later;
// disabled, it unregisters. While the navigation is off the manager refuses it and nothing else runs.
//
// Variants: FocusItemMulti (several neighbours per direction), FocusItemPress (hold to repeat),
// FocusItemWithExcept (candidates left out per direction), FocusGuideItem, FocusInputItem (a text
// field keeps its text unless it is being edited), FocusScrollViewButton with FocusScrollViewItem and
// FocusScrollViewFix (the scroll view follows the focus), FocusGridItem (a grid list cell).
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusManager.h"
#include "ui/widgets/ISimpleCellView.h"

class SimpleScroller;

namespace QuibPlugin::Focus {

enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

using FocusList = std::vector<engine::Ref<FocusItem>>;

class FocusItem : public engine::MonoBehaviour {
public:
    bool ForceFirstFocus = false;
    bool FirstFocus = false;
    bool TraceFirstFocus = false;
    engine::Ref<FocusRoot> Root;
    engine::Vector2 OffsetPos;
    engine::Ref<engine::RectTransform> ForceFocusPos;
    bool IsShowEffect = true;
    bool UseLerpEffect = true;
    bool IgnoreAlpha = false;
    float DisWeight = 1;
    float AngleWeight = 1;
    float RootWeight = 0;
    float Dot = 0.2f;
    bool DisableLeft = false, DisableRight = false, DisableUp = false, DisableDown = false;
    engine::Ref<FocusItem> Left, Right, Up, Down;
    std::function<void()> OnLoseFocus = [] {};
    std::function<void()> OnGetFocus = [] {};

    static engine::Vector3 DirVector(FocusDirType dir);

    // Raycast target and not greyed (with an image), visible (unless IgnoreAlpha), active, enabled and
    // not switched off by SetIsActive.
    virtual bool IsActive() const;
    virtual void SetIsActive(bool value) { isActive = value; }
    // The centre of its rect (ForceFocusPos's when set and active, unless `ignorePos`) plus OffsetPos.
    virtual engine::Vector3 GetFocusPos(bool ignorePos) const;
    // The rect that stands for it (ForceFocusPos when set and active, unless `ignorePos`); null when
    // its object has no rect.
    const engine::RectTransform* FocusRect(bool ignorePos) const;
    // The neighbour in `dir`; itself when there is none (or without a list).
    virtual FocusItem* Get(FocusDirType dir, const FocusList* list);
    virtual FocusItem* Search(engine::Vector3 dir, const FocusList& list);
    virtual void FindRoot();
    virtual void OnFocused();
    virtual void OnLostFocuse();
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() { DoPointerClick(); }
    virtual void DoPointerClick();
    void HoldFirst();
    void ReleaseFirst();
    // The names of its root, grandparent, parent and itself, unseparated.
    std::string EncodeString() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool Blocked(FocusDirType dir) const;
    FocusItem* Explicit(FocusDirType dir) const;
    // Neighbours the item lists itself for direction `d` (0..3), tried before the search; null: none.
    virtual FocusItem* Listed(int /*d*/) { return nullptr; }
    // The base search's scoring of `candidate` from `origin` along `dir`; false when it is skipped.
    bool Score(FocusItem& candidate, engine::Vector3 origin, engine::Vector3 dir, float& score) const;
    static void SendClick(engine::GameObject* go);

    bool isActive = true;

private:
    void StartRegister();
    engine::Routine RegisterLater();
    uint32_t sceneLoadedId_ = 0;
};

class FocusItemMulti : public FocusItem {
public:
    FocusList Lefts, Rights, Ups, Downs;

protected:
    FocusItem* Listed(int d) override;
};

class FocusItemWithExcept : public FocusItem {
public:
    FocusList LeftExcept, RightExcept, UpExcept, DownExcept;
    FocusItem* Get(FocusDirType dir, const FocusList* list) override;

private:
    FocusList scratch_;
};

// A short press clicks once on release; a held press clicks perSec times a second from
// needWaitforSec on and not again on release.
class FocusItemPress : public FocusItem {
public:
    float needWaitforSec = 0.3f;
    int perSec = 15;
    bool isDown = false;
    bool isInvoking = false;
    bool isLoseFocus = false;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnLostFocuse() override;
    void OnDown();
};

class FocusGuideItem : public FocusItem {
public:
    void OnFocused() override;
};

class FocusInputItem : public FocusItem {
public:
    engine::Ref<engine::InputField> inputItem;
    std::string strInput;
    bool isFoucsed = false;

    void Awake() override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void Update() override;
};

class FocusScrollViewFix;

// Moves its scroll view's content so that its rect comes into the viewport.
class FocusScrollViewItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::RectTransform> mViewRect;
    engine::Ref<engine::ScrollRect> mView;
    engine::Ref<FocusScrollViewFix> mViewFix;
    float offsetX = 0, offsetY = 0;
    engine::Vector3 targetPos;
    bool IsCanMove = false;

    struct Edges {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    static Edges EdgesOf(const engine::RectTransform& r);
    Edges GetEdges() const;
    void UpdatePos();

    void Awake() override;
    void Start() override;
    void Update() override;
};

class FocusScrollViewFix : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> mRect;
    FocusScrollViewItem::Edges GetEdges() const;
    void Awake() override;
};

class FocusScrollViewButton : public FocusItem {
public:
    engine::Ref<FocusScrollViewItem> mItem;

    void Start() override;
    void OnFocused() override;
    void OnLostFocuse() override;
    FocusItem* Search(engine::Vector3 dir, const FocusList& list) override;
};

// A cell of the data-bound grid list: focused, it has the list scroll it to the viewport's middle.
class FocusGridItem : public FocusItem, public ISimpleCellView {
public:
    int index = 0;
    engine::Ref<SimpleScroller> scroller;

    void Start() override;
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void OnFocused() override;

private:
    engine::Routine ScrollAgainNextFrame();
};

}  // namespace QuibPlugin::Focus
