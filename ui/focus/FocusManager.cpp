/*
 * Decides which item of the registered screens holds the focus and hands it over in step with the
 * frame. Registering or unregistering raises _needUpdate one frame later, and the end-of-frame
 * hook then lets ChooseFocus pick from the container ranked highest. Direction keys take a shorter
 * way: MoveFocus asks the focused item for its neighbour and passes it to Focus at once. Both ways
 * end in Focus, which tells the old item, the new item and then the finger. SetEnable(true) has to
 * come before registration, and both item queries share one scratch list.
 */
#include "ui/focus/FocusManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItem.h"

namespace QuibPlugin::Focus {

namespace {

// Compares through a Ref, so a second enable of the same object neither duplicates it nor moves
// it. The lists stay in order of arrival, which lets their last entry serve as the top one.
template <class T>
void AppendUnique(std::vector<engine::Ref<T>>& list, T* item) {
    if (std::find(list.begin(), list.end(), engine::Ref<T>(item)) == list.end()) list.push_back(item);
}

template <class T>
void RemoveRef(std::vector<engine::Ref<T>>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), engine::Ref<T>(item)), list.end());
}

// The last entry of a target list, skipping ones destroyed without their disable hook having run.
template <class T>
T* LastLive(const std::vector<engine::Ref<T>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (T* t = it->get()) return t;
    return nullptr;
}

}  // namespace

// ---- FocusManager ----

void FocusManager::OnAwake() {
    // The listener is added here even while the navigation is off; its events reach nothing until
    // InitFocus subscribes to them.
    if (!GetComponent<FocusInputListener>()) gameObject()->AddComponent<FocusInputListener>();
    engine::World* w = engine::World::Current();
    // Choosing at the end of the frame folds many requests into one: ten items registering
    // together raise the same flag and cost a single ChooseFocus.
    endHook_ = w->AddHook(engine::FramePhase::EndOfFrame, [this] {
        if (_needUpdate) ChooseFocus();
    });
}

void FocusManager::OnDestroy() {
    // The hook captures this, so it must go before the manager does. Zero stands for no hook.
    if (endHook_) engine::World::Current()->RemoveHook(endHook_);
    endHook_ = 0;
}

void FocusManager::SetEnable(bool value) {
    // Setting true again while already on skips InitFocus, so the handlers are not subscribed a
    // second time by a repeated call.
    if (value && !_Enable) InitFocus();
    _Enable = value;
}

void FocusManager::InitFocus() {
    OnLoseFocus();
    clickEnable_ = true;
    backEnable_ = true;
    canUpdate = true;
    FocusInputListener* input = GetComponent<FocusInputListener>();
    if (!input) input = gameObject()->AddComponent<FocusInputListener>();
    // Each handler looks up its target when the event fires instead of capturing one, so it
    // follows the focus and copes with an item destroyed in between.
    input->OnPointerDown.Subscribe([this] {
        if (FocusItem* item = CurrentFocusItem.get()) item->OnPointerDown();
    });
    input->OnPointerUp.Subscribe([this] {
        if (FocusItem* item = CurrentFocusItem.get()) item->OnPointerUp();
    });
    input->OnLeft.Subscribe([this] { MoveFocus(static_cast<int>(FocusDirType::Left)); });
    input->OnRight.Subscribe([this] { MoveFocus(static_cast<int>(FocusDirType::Right)); });
    input->OnUp.Subscribe([this] { MoveFocus(static_cast<int>(FocusDirType::Up)); });
    input->OnDown.Subscribe([this] { MoveFocus(static_cast<int>(FocusDirType::Down)); });
    input->OnBackDown.Subscribe([this] {
        if (FocusCancelItem* c = BackTarget()) c->OnBackDown();
    });
    input->OnBackUp.Subscribe([this] {
        if (FocusCancelItem* c = BackTarget()) c->OnBackUp();
    });
    input->OnMenu.Subscribe([this] {
        if (FocusMenuItem* m = LastLive(MenuItems)) m->OnMenu();
    });
    input->OnHome.Subscribe([this] {
        if (FocusHomeItem* h = LastLive(HomeItems)) h->OnHome();
    });
    OnGetFocus = [](FocusItem* item) {
        if (FocusFinger* f = FocusFinger::Ins()) f->SetData(item);
    };
}

void FocusManager::MoveFocus(int dir) {
    FocusItem* current = CurrentFocusItem.get();
    if (!current) {
        // With nothing focused, the key only asks for a choice at the end of this frame, and its
        // direction is dropped.
        _needUpdate = canUpdate;
        return;
    }
    const FocusList& list = CurrentFocusItems();
    // Get returns the item itself when there is no neighbour; Focus then sees no change and sends
    // no events.
    Focus(current->Get(static_cast<FocusDirType>(dir), &list));
}

FocusCancelItem* FocusManager::BackTarget() {
    if (CancelItems.empty()) return nullptr;
    FocusCancelItem* cancel = CancelItems.back().get();
    // Under a shield, the last cancel item counts only if its Root is that of the top container.
    // With no container left, or a Root not found yet, the back key does nothing.
    if (!ShieldCancelItems.empty()) {
        FocusContainer* top = LastFocusContainer();
        if (!top || !cancel || !(cancel->Root == top->Root.get())) return nullptr;
    }
    return cancel;
}

void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
    if (!_Enable) return;
    auto it = std::find_if(Containers.begin(), Containers.end(),
                           [root](const FocusContainer& c) { return c.Root == root; });
    if (it == Containers.end()) {
        Containers.push_back({root, {}});
        it = Containers.end() - 1;
    }
    // The item may be null; the container is then still created, but LastFocusContainer drops it
    // if it is empty at the next lookup.
    if (item) AppendUnique(it->Items, item);
    if (onDone) onDone();
    StartCoroutine(UpdateListNextFrame());
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
    if (!_Enable) return;
    auto it = std::find_if(Containers.begin(), Containers.end(),
                           [root](const FocusContainer& c) { return c.Root == root; });
    if (it != Containers.end()) {
        if (item) RemoveRef(it->Items, item);
        if (it->Items.empty()) Containers.erase(it);
    }
    StartCoroutine(UpdateListNextFrame());
}

engine::Routine FocusManager::UpdateListNextFrame() {
    co_await engine::NextFrame();
    _needUpdate = canUpdate;
}

void FocusManager::Focus(FocusItem* item) {
    // By identity: a focused item destroyed since still has to hand the focus over to none.
    if (CurrentFocusItem == engine::Ref<FocusItem>(item)) return;
    // Reads as null when the old item was destroyed, so its lost-focus call is skipped while the
    // new item still takes over.
    FocusItem* old = CurrentFocusItem.get();
    if (old) old->OnLostFocuse();
    CurrentFocusItem = item;
    if (item) item->OnFocused();
    if (!item) OnLoseFocus();
    else OnGetFocus(item);
}

void FocusManager::FocusDelayed(FocusItem* item) { StartCoroutine(FocusAfterFrames(item)); }

// Takes a Ref by value because the item can be destroyed during the wait; the target is then null
// and the focus is cleared.
engine::Routine FocusManager::FocusAfterFrames(engine::Ref<FocusItem> item) {
    co_await engine::WaitFrames(4);
    FocusItem* current = CurrentFocusItem.get();
    FocusItem* target = item.get();
    if (current && target && !(current->Root == target->Root)) co_return;
    Focus(target);
}

void FocusManager::AddFirstFocus(const std::string& name) {
    if (!ContainsFirstFocus(name)) FirstFocusItems.push_back(name);
}

void FocusManager::RemoveFirstFocus(const std::string& name) {
    FirstFocusItems.erase(std::remove(FirstFocusItems.begin(), FirstFocusItems.end(), name), FirstFocusItems.end());
}

bool FocusManager::ContainsFirstFocus(std::string_view name) const {
    return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), name) != FirstFocusItems.end();
}

FocusContainer* FocusManager::LastFocusContainer() {
    // A container whose area is gone cannot rank; it leaves with its items.
    for (FocusContainer& c : Containers)
        c.Items.erase(std::remove_if(c.Items.begin(), c.Items.end(), [](const engine::Ref<FocusItem>& i) { return !i; }),
                      c.Items.end());
    Containers.erase(std::remove_if(Containers.begin(), Containers.end(),
                                    [](const FocusContainer& c) { return c.Items.empty() || !c.Root; }),
                     Containers.end());
    FocusContainer* best = nullptr;
    // The >= lets a later container win a tie: priorities 0, 2, 2 give the third one. Reading Root
    // here relies on the clean-up above.
    for (FocusContainer& c : Containers)
        if (!best || c.Root->PriorityLevel >= best->Root->PriorityLevel) best = &c;
    return best;
}

const FocusList& FocusManager::LastFocusItems() {
    scratch_.clear();
    FocusContainer* last = LastFocusContainer();
    if (!last) return scratch_;
    const FocusRoot* root = last->Root.get();
    // Layer 0 or a positive priority keeps the area to itself. Otherwise areas of the same layer
    // are pooled: two areas with layer 1 and priority 0 offer the items of both, but raising the
    // top one to priority 1 offers only its own.
    if (root->RootLayer == 0 || root->PriorityLevel > 0) {
        scratch_ = last->Items;
        return scratch_;
    }
    for (const FocusContainer& c : Containers)
        if (c.Root->RootLayer == root->RootLayer) scratch_.insert(scratch_.end(), c.Items.begin(), c.Items.end());
    return scratch_;
}

const FocusList& FocusManager::CurrentFocusItems() {
    scratch_.clear();
    FocusItem* current = CurrentFocusItem.get();
    if (!current) return scratch_;
    const FocusRoot* root = current->Root.get();
    const int layer = root ? root->RootLayer : 0;
    for (const FocusContainer& c : Containers) {
        const FocusRoot* r = c.Root.get();
        if (!r) continue;
        // Unlike LastFocusItems, this ignores priority. A nonzero layer searches across all areas
        // sharing it; layer 0 stays within the item's own root. An item without a root gets an
        // empty list.
        if (layer != 0 ? r->RootLayer == layer : r == root)
            scratch_.insert(scratch_.end(), c.Items.begin(), c.Items.end());
    }
    return scratch_;
}

void FocusManager::ChooseFocus() {
    // Cleared first, so a request raised by a focus handler during this choice survives to the
    // next end of frame.
    _needUpdate = false;
    const FocusList& list = LastFocusItems();
    FocusItem* choice = nullptr;
    if (!list.empty()) {
        FocusItem* current = CurrentFocusItem.get();
        for (const auto& r : list)
            if (FocusItem* i = r.get(); i && i->IsActive() && i->ForceFirstFocus) {
                choice = i;
                break;
            }
        // A current item that is still listed beats FirstFocus, so registering more items does not
        // pull the focus away; only an active ForceFirstFocus item does.
        if (!choice && current && std::find(list.begin(), list.end(), engine::Ref<FocusItem>(current)) != list.end())
            choice = current;
        if (!choice)
            for (const auto& r : list)
                if (FocusItem* i = r.get();
                    i && i->IsActive() && (i->FirstFocus || ContainsFirstFocus(i->EncodeString()))) {
                    choice = i;
                    break;
                }
        // Last resort is the earliest registered item of the list, without an IsActive test. It is
        // live, since LastFocusContainer has just removed destroyed ones.
        if (!choice) choice = list.front().get();
    }
    // Makes the finger jump instead of glide, even when the choice is the item already focused.
    if (choice) choice->UseLerpEffect = false;
    Focus(choice);
}

// ---- FocusFinger ----

void FocusFinger::SetData(FocusItem* item) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    _item = item;
}

void FocusFinger::SetPositionDir(engine::Vector3 pos) {
    if (engine::RectTransform* t = traContent.get()) t->SetPosition({pos.x, pos.y, 0});
}

void FocusFinger::LateUpdate() {
    FocusItem* item = _item.get();
    engine::RectTransform* t = traContent.get();
    if (!item || !t) return;
    const engine::Vector3 target = item->GetFocusPos(false);
    engine::Vector3 p = t->position();
    if (item->UseLerpEffect) {
        // The step covers a share of the remaining distance, so the glide slows as it nears: at 60
        // frames a second k is 15/60, a quarter per frame. Unscaled time keeps it moving while the
        // game time is paused.
        const float k = 15.0f * engine::Time::unscaledDeltaTime();
        p.x = engine::Mathf::Lerp(p.x, target.x, k);
        p.y = engine::Mathf::Lerp(p.y, target.y, k);
    } else {
        p.x = target.x;
        p.y = target.y;
        // The jump is good for one frame; from the next one on the finger glides after this item
        // again.
        item->UseLerpEffect = true;
    }
    t->SetPosition(p);
    FitTo(*item);
}

void FocusFinger::FitTo(const FocusItem& item) {
    engine::RectTransform* t = traContent.get();
    const engine::RectTransform* rect = item.FocusRect(false);
    if (!t || !rect) return;
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const engine::Vector3 scale = t->lossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    // Opposite corners give the world size; dividing by the frame's own scale turns it into local
    // units. A 200 wide item under scale 2 gives 100 + 28 = 128. A zero scale has returned above,
    // as it cannot be divided by.
    const engine::Vector2 want{(corners[2].x - corners[0].x) / scale.x + kFrameMargin,
                               (corners[2].y - corners[0].y) / scale.y + kFrameMargin};
    const engine::Vector2 now = t->sizeDelta();
    // Differences up to half a unit are ignored, so rounding noise does not resize the frame every
    // time.
    if (std::abs(now.x - want.x) > 0.5f || std::abs(now.y - want.y) > 0.5f) t->SetSizeDelta(want);
}

// ---- Back, menu and home targets ----

void FocusCancelItem::OnEnable() {
    AppendUnique(FocusManager::Ins()->CancelItems, this);
    // The root is looked up two frames later; until then, unless it was set beforehand, Root is
    // null and a shield holds this item back.
    StartCoroutine(FindRootLater());
}

void FocusCancelItem::OnDisable() {
    // Existing() is used on the way out so that disabling never creates a manager; OnEnable uses
    // Ins(), which does.
    if (FocusManager* m = FocusManager::Existing()) RemoveRef(m->CancelItems, this);
}

engine::Routine FocusCancelItem::FindRootLater() {
    co_await engine::WaitFrames(2);
    FindRoot();
}

void FocusCancelItem::FindRoot() {
    if (!Root) Root = GetComponentInParent<FocusRoot>();
}

void FocusCancelItem::OnBackUp() {
    FocusManager* m = FocusManager::Existing();
    // The click needs ClickEnable, which starts false and is set by InitFocus.
    if (m && m->ClickEnable()) engine::ExecuteEvents::SendPointerClick(gameObject());
}

void FocusShieldCancelItem::OnEnable() { AppendUnique(FocusManager::Ins()->ShieldCancelItems, this); }
void FocusShieldCancelItem::OnDisable() {
    if (FocusManager* m = FocusManager::Existing()) RemoveRef(m->ShieldCancelItems, this);
}

void FocusMenuItem::OnEnable() { AppendUnique(FocusManager::Ins()->MenuItems, this); }
void FocusMenuItem::OnDisable() {
    if (FocusManager* m = FocusManager::Existing()) RemoveRef(m->MenuItems, this);
}
void FocusMenuItem::OnMenu() { engine::ExecuteEvents::SendPointerClick(gameObject()); }

void FocusHomeItem::OnEnable() { AppendUnique(FocusManager::Ins()->HomeItems, this); }
void FocusHomeItem::OnDisable() {
    if (FocusManager* m = FocusManager::Existing()) RemoveRef(m->HomeItems, this);
}
void FocusHomeItem::OnHome() { engine::ExecuteEvents::SendPointerClick(gameObject()); }

// The test runs only as the object is enabled, so a later SetEnable does not hide objects already
// shown or bring hidden ones back.
void DisableOnFocusable::OnEnable() {
    if (FocusManager::Ins()->Enable()) gameObject()->SetActive(false);
}

void EnableOnFocusable::OnEnable() {
    if (!FocusManager::Ins()->Enable()) gameObject()->SetActive(false);
}

}  // namespace QuibPlugin::Focus
