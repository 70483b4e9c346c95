/*
 * Chooses where the focus goes from an item and what happens when an item is focused, left or
 * clicked. An enabled item registers with FocusManager after a short wait; for a direction, Get
 * then tries the explicit neighbour, the listed ones and last a scored search through the given
 * list. The variants replace single steps of this, such as the candidates, the scoring, the click
 * timing or the scrolling on focus. They share the manager's canUpdate flag, which is lowered when
 * registration starts and raised once it completes or a click is handled.
 */
#include "ui/focus/FocusItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "ui/widgets/GraphicGrey.h"
#include "ui/widgets/SimpleScroller.h"

namespace QuibPlugin::Focus {

using engine::Vector3;

namespace {
// Cosine of the angle between the wanted direction and the way to the candidate; 0.99 allows about
// 8 degrees off.
constexpr float kStraight = 0.99f;
// Compared with DisWeight / distance, so it is passed only by candidates nearer than DisWeight /
// 1.1.
constexpr float kNearBonus = 1.1f;
constexpr float kSameParentBonus = 1500;
constexpr float kScrollSiblingBonus = 1000;
// Cosine again: candidates up to about 63 degrees off the direction count.
constexpr float kScrollMinMatch = 0.45f;

// True for siblings and for a direct child of `self`, but not the other way round. Two objects
// without a parent are not siblings here.
bool SameParentOrParent(const FocusItem& self, const FocusItem& candidate) {
    engine::Transform* mine = self.transform();
    engine::Transform* theirs = candidate.transform();
    return (mine->parent() && mine->parent() == theirs->parent()) || theirs->parent() == mine;
}
}  // namespace

Vector3 FocusItem::DirVector(FocusDirType dir) {
    switch (dir) {
        case FocusDirType::Left: return {-1, 0, 0};
        case FocusDirType::Right: return {1, 0, 0};
        case FocusDirType::Up: return {0, 1, 0};
        case FocusDirType::Down: return {0, -1, 0};
    }
    return {};
}

// ---- Lifecycle ----

void FocusItem::Awake() {
    engine::World* w = engine::World::Current();
    // The callback captures this item, so OnDestroy has to unsubscribe it; otherwise a later scene
    // load would call into a destroyed object.
    sceneLoadedId_ = w->sceneLoaded().Subscribe([this](engine::Scene&) {
        if (isActiveAndEnabled()) StartRegister();
    });
}

void FocusItem::OnDestroy() {
    // A zero id means Awake never subscribed, and the world is then not touched.
    if (sceneLoadedId_) engine::World::Current()->sceneLoaded().Unsubscribe(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void FocusItem::OnEnable() { StartRegister(); }

void FocusItem::OnDisable() {
    // Existing may give null, and then there is nothing to leave.
    if (FocusManager* m = FocusManager::Existing()) m->UnRegister(Root.get(), this);
}

void FocusItem::StartRegister() {
    FocusManager* m = FocusManager::Ins();
    m->canUpdate = false;
    // Registration is refused while the navigation is off: no routine for it (the game's list cells
    // are enabled and disabled as they scroll, and must not allocate for nothing).
    if (m->Enable()) StartCoroutine(RegisterLater());
}

// The root is looked up after the wait, so an item moved to another parent in those two frames is
// found in its new place. The completion callback captures only the manager and does not need the
// item to be alive.
engine::Routine FocusItem::RegisterLater() {
    co_await engine::WaitFrames(2);
    FindRoot();
    FocusManager* m = FocusManager::Ins();
    m->Register(Root.get(), this, [m] { m->canUpdate = true; });
}

void FocusItem::FindRoot() {
    // A root that is already set is kept, even if the item has since moved under another one.
    if (!Root) Root = GetComponentInParent<FocusRoot>();
}

// ---- State ----

bool FocusItem::IsActive() const {
    // An image that takes no raycasts or is grey rules the item out whatever IgnoreAlpha says. The
    // alpha tests read only this object's own image and canvas group, not those of its ancestors.
    const engine::Image* image = GetComponent<engine::Image>();
    if (image && (!image->raycastTarget() || GraphicGrey::IsGrey(image))) return false;
    if (!IgnoreAlpha) {
        if (image && image->color().a <= 0) return false;
        if (const auto* group = GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0) return false;
    }
    return gameObject()->activeInHierarchy() && enabled() && isActive;
}

// ForceFocusPos counts only while its object is active and ignorePos is false. The searches pass
// true, so they measure from the item's own rectangle. Null when the transform is not a
// RectTransform.
const engine::RectTransform* FocusItem::FocusRect(bool ignorePos) const {
    if (const engine::RectTransform* forced = ForceFocusPos.get();
        forced && forced->gameObject()->activeInHierarchy() && !ignorePos)
        return forced;
    return dynamic_cast<const engine::RectTransform*>(transform());
}

Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
    Vector3 centre = transform()->position();
    if (const engine::RectTransform* rect = FocusRect(ignorePos)) {
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre whatever the pivot.
        // Corners (0, 0) and (100, 40) with OffsetPos (0, 10) give (50, 30).
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    return centre + Vector3(OffsetPos.x, OffsetPos.y, 0);
}

// Joins the names of root, grandparent, parent and item without separators. HoldFirst and
// ReleaseFirst both use it as a key, so names and parents must not change between the two, and
// items with equal names share a key.
std::string FocusItem::EncodeString() const {
    std::string s;
    if (const FocusRoot* r = Root.get()) s += r->name();
    engine::Transform* parent = transform()->parent();
    if (parent && parent->parent()) s += parent->parent()->gameObject()->name();
    if (parent) s += parent->gameObject()->name();
    s += name();
    return s;
}

// ---- Direction search ----

bool FocusItem::Blocked(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left: return DisableLeft;
        case FocusDirType::Right: return DisableRight;
        case FocusDirType::Up: return DisableUp;
        case FocusDirType::Down: return DisableDown;
    }
    return false;
}

FocusItem* FocusItem::Explicit(FocusDirType dir) const {
    FocusItem* n = nullptr;
    switch (dir) {
        case FocusDirType::Left: n = Left.get(); break;
        case FocusDirType::Right: n = Right.get(); break;
        case FocusDirType::Up: n = Up.get(); break;
        case FocusDirType::Down: n = Down.get(); break;
    }
    // An inactive neighbour counts as none, so Get goes on to the listed items and the search.
    return n && n->IsActive() ? n : nullptr;
}

// Returning this item means the focus stays. A null list or a blocked direction leaves FirstFocus
// as it was; a search releases it even when it finds nothing.
FocusItem* FocusItem::Get(FocusDirType dir, const FocusList* list) {
    if (!list) return this;
    const int d = static_cast<int>(dir);
    if (d < 0 || d > 3) {
        ReleaseFirst();
        return this;
    }
    if (Blocked(dir)) return this;
    if (FocusItem* n = Explicit(dir)) {
        ReleaseFirst();
        return n;
    }
    if (FocusItem* n = Listed(d)) return n;
    FocusItem* found = Search(DirVector(dir), *list);
    ReleaseFirst();
    return found ? found : this;
}

bool FocusItem::Score(FocusItem& candidate, Vector3 origin, Vector3 dir, float& score) const {
    const Vector3 delta = candidate.GetFocusPos(true) - origin;
    const float length = delta.magnitude();
    // Tested before the match: a zero delta has no direction, and would otherwise be dropped unlogged.
    if (length == 0) {
        engine::Log::Error("focus", "找到完全重合的点，跳过{}", candidate.name());
        return false;
    }
    // The delta is divided by its length, so the product is the cosine of the angle; a candidate
    // exactly at the limit Dot is dropped.
    const float match = Vector3::Dot(dir, delta / length);
    if (match <= Dot) return false;
    const float near = DisWeight / length;
    // Nearness plus alignment. With DisWeight 100 and AngleWeight 10, a candidate straight ahead
    // scores 2 + 10 = 12 at distance 50 and 0.5 + 10 = 10.5 at 200.
    score = near + match * AngleWeight;
    // With the same weights a sibling straight ahead at distance 50 reaches 1512, while one at 100
    // has a nearness of 1 and gets no bonus.
    if (match > kStraight && near > kNearBonus && SameParentOrParent(*this, candidate)) score += kSameParentBonus;
    if (candidate.Root == Root) score += RootWeight;
    return true;
}

FocusItem* FocusItem::Search(Vector3 dir, const FocusList& list) {
    const Vector3 origin = GetFocusPos(true);
    FocusItem* best = nullptr;
    float bestScore = 0;
    for (const auto& ref : list) {
        FocusItem* c = ref.get();
        if (!c || c == this || !c->IsActive()) continue;
        float score = 0;
        if (!Score(*c, origin, dir, score)) continue;
        // Strictly greater: on a tie the earlier item in the list wins, and a score of zero or
        // less is never chosen.
        if (score > bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

// ---- Clicks and first focus ----

void FocusItem::SendClick(engine::GameObject* go) { engine::ExecuteEvents::SendPointerClick(go); }

void FocusItem::DoPointerClick() {
    FocusManager* m = FocusManager::Ins();
    // Only the click itself depends on these switches; canUpdate is raised and FirstFocus set in
    // any case.
    if (IsShowEffect && m->ClickEnable()) SendClick(gameObject());
    m->canUpdate = true;
    HoldFirst();
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    if (TraceFirstFocus) FocusManager::Ins()->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
    FirstFocus = false;
    if (TraceFirstFocus) FocusManager::Ins()->RemoveFirstFocus(EncodeString());
}

void FocusItem::OnFocused() {
    if (FocusManager::Ins()->ClickEnable()) OnGetFocus();
    // The event system's selection is cleared even while clicks are off, so it does not stay on
    // another object beside the focus.
    if (engine::EventSystem* es = engine::EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

void FocusItem::OnLostFocuse() {
    if (FocusManager::Ins()->ClickEnable()) OnLoseFocus();
}

// ---- Variants ----

FocusItem* FocusItemMulti::Listed(int d) {
    // Indexed by the number of the direction, so the order must follow FocusDirType. Get has
    // already checked that it lies in 0 to 3.
    const FocusList* several[] = {&Lefts, &Rights, &Ups, &Downs};
    const FocusList& many = *several[d];
    if (many.empty()) return nullptr;
    ReleaseFirst();
    for (const auto& r : many)
        if (FocusItem* i = r.get(); i && i->IsActive()) return i;
    return nullptr;  // none active: the search decides
}

// The exceptions filter the search only: an explicit neighbour is taken even if it is also
// excepted. Listed is not consulted here.
FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const FocusList* list) {
    if (!list) return this;
    const int d = static_cast<int>(dir);
    if (d < 0 || d > 3) {
        ReleaseFirst();
        return this;
    }
    if (Blocked(dir)) return this;
    if (FocusItem* n = Explicit(dir)) return n;
    const FocusList* excepts[] = {&LeftExcept, &RightExcept, &UpExcept, &DownExcept};
    const FocusList& except = *excepts[d];
    // The filtered copy lives in a member, so its storage is reused from one search to the next.
    scratch_.clear();
    for (const auto& r : *list)
        if (std::find(except.begin(), except.end(), r) == except.end()) scratch_.push_back(r);
    FocusItem* found = Search(DirVector(dir), scratch_);
    ReleaseFirst();
    return found ? found : this;
}

void FocusItemPress::OnPointerDown() {
    if (!IsShowEffect || !FocusManager::Ins()->ClickEnable()) return;
    isInvoking = false;
    isLoseFocus = false;
    // Seconds between repeated clicks: perSec 5 gives 0.2. With perSec at zero or below, the first
    // wait serves as the interval too.
    const float rate = perSec > 0 ? 1.0f / static_cast<float>(perSec) : needWaitforSec;
    InvokeRepeating("OnDown", needWaitforSec, rate, [this] { OnDown(); });
    isInvoking = true;
}

void FocusItemPress::OnDown() {
    // After the focus is lost no click is sent, neither by the timer nor by a late release, until
    // the next press clears the flag.
    if (isLoseFocus) return;
    isInvoking = true;
    SendClick(gameObject());
    isDown = true;
    FocusManager::Ins()->canUpdate = true;
    HoldFirst();
}

void FocusItemPress::OnPointerUp() {
    if (IsShowEffect && FocusManager::Ins()->ClickEnable()) {
        if (IsInvoking("OnDown")) CancelInvoke("OnDown");
        // isDown tells whether this press has already clicked. With a wait of 0.5 s and perSec 5,
        // a release at 0.3 s clicks once here; a release at 0.8 s adds nothing to the clicks at
        // about 0.5 and 0.7 s.
        if (!isDown) OnDown();
    }
    isDown = false;
}

void FocusItemPress::OnLostFocuse() {
    if (!FocusManager::Ins()->ClickEnable()) return;
    OnLoseFocus();
    CancelInvoke("OnDown");
    isDown = false;
    isInvoking = false;
    isLoseFocus = true;
}

void FocusGuideItem::OnFocused() {
    // Raised without asking ClickEnable, unlike in the base class.
    OnGetFocus();
    if (engine::EventSystem* es = engine::EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

void FocusInputItem::Awake() {
    // The base call makes the scene-loaded subscription; without it the item would not register
    // again after a scene load.
    FocusItem::Awake();
    if (!inputItem) inputItem = GetComponent<engine::InputField>();
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    isFoucsed = true;
    if (engine::InputField* f = inputItem.get()) strInput = f->text();
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    isFoucsed = false;
}

void FocusInputItem::Update() {
    engine::InputField* f = inputItem.get();
    if (!isFoucsed || !f) return;
    // Only edits made while the field itself is being edited are kept. If it held "ab" when
    // editing ended and something then makes it "abc", the next frame puts "ab" back.
    if (!f->isFocused()) {
        if (f->text() != strInput) f->SetText(strInput);
    } else {
        strInput = f->text();
    }
}

// ---- Scroll views ----

FocusScrollViewItem::Edges FocusScrollViewItem::EdgesOf(const engine::RectTransform& r) {
    // Edges in the parent's space, from the pivot's position; scale and rotation are not
    // considered. With x 100, width 200 and pivot 0.5, left is 0 and right 200.
    const Vector3 p = r.localPosition();
    const float w = r.rect().width, h = r.rect().height;
    const engine::Vector2 pivot = r.pivot();
    return {p.x - w * pivot.x, p.x + w * (1 - pivot.x), p.y + h * (1 - pivot.y), p.y - h * pivot.y};
}

FocusScrollViewItem::Edges FocusScrollViewItem::GetEdges() const {
    const engine::RectTransform* r = mRect.get();
    if (!r) return {};
    Edges e = EdgesOf(*r);
    if (const FocusScrollViewFix* fix = mViewFix.get()) {
        const Edges f = fix->GetEdges();
        // Both sides move by the same edge of the enclosing rectangle, so the item is shifted and
        // keeps its size: 10 to 60 inside one whose left is 200 becomes 210 to 260.
        e.left += f.left;
        e.right += f.left;
        e.top += f.top;
        e.bottom += f.top;
    }
    return e;
}

void FocusScrollViewItem::Awake() {
    if (!mRect) mRect = dynamic_cast<engine::RectTransform*>(transform());
    IsCanMove = false;
}

void FocusScrollViewItem::Start() {
    // Only references still empty are looked up, so those set beforehand win.
    if (!mView) mView = GetComponentInParent<engine::ScrollRect>();
    if (!mViewRect)
        if (engine::ScrollRect* v = mView.get()) mViewRect = dynamic_cast<engine::RectTransform*>(v->transform());
    if (!mViewFix) mViewFix = GetComponentInParent<FocusScrollViewFix>();
}

// Finds the smallest move of the content that brings the item into view, and leaves the moving to
// Update. An item already in view gets a zero offset. One that sticks out on both sides is aligned
// by its left or top edge, which is tested first.
void FocusScrollViewItem::UpdatePos() {
    engine::ScrollRect* view = mView.get();
    engine::RectTransform* viewRect = mViewRect.get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content || !viewRect || !mRect) return;
    const Edges e = GetEdges();
    const Vector3 k = content->localPosition();
    const float w = viewRect->rect().width, h = viewRect->rect().height;
    const engine::Vector2 p = content->pivot();
    offsetX = 0;
    offsetY = 0;
    if (view->horizontal()) {
        // The visible span in content space runs from -k.x - w * p.x to w * (1 - p.x) - k.x. With
        // w 300, pivot 0 and k.x 0 that is 0 to 300; an item from 350 to 450 sticks out by 150.
        if (e.left < -k.x - w * p.x) offsetX = e.left + k.x + w * p.x;
        else if (e.right > w * (1 - p.x) - k.x) offsetX = e.right + k.x - w * (1 - p.x);
        // The content moves against the overhang: 150 to the right becomes -150, after which 150
        // to 450 is visible.
        offsetX = -offsetX;
    }
    if (view->vertical()) {
        // The same with y pointing up. With h 200, pivot 1 and k.y 0, an item from -250 down to
        // -350 gives -150, so the content rises by 150.
        if (k.y - h * (1 - p.y) > -e.top) offsetY = e.top + k.y - h * (1 - p.y);
        else if (k.y + h * p.y < -e.bottom) offsetY = e.bottom + k.y + h * p.y;
        offsetY = -offsetY;
    }
    targetPos = k + Vector3(offsetX, offsetY, 0);
    IsCanMove = true;
}

void FocusScrollViewItem::Update() {
    if (!IsCanMove) return;
    engine::ScrollRect* view = mView.get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    // Covers a share of the remaining way each frame, so it slows towards the end: at 60 frames a
    // second, 150 units start with a step of 20. The pull on the content lasts until IsCanMove is
    // cleared.
    content->SetLocalPosition(Vector3::Lerp(content->localPosition(), targetPos, 8.0f * engine::Time::deltaTime()));
}

FocusScrollViewItem::Edges FocusScrollViewFix::GetEdges() const {
    const engine::RectTransform* r = mRect.get();
    return r ? FocusScrollViewItem::EdgesOf(*r) : FocusScrollViewItem::Edges{};
}

void FocusScrollViewFix::Awake() {
    if (!mRect) mRect = dynamic_cast<engine::RectTransform*>(transform());
}

void FocusScrollViewButton::Start() {
    if (!mItem) mItem = GetComponentInParent<FocusScrollViewItem>();
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (FocusScrollViewItem* i = mItem.get()) i->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    // Stops this item's pull; otherwise it and the newly focused item would both move the same
    // content towards different targets.
    if (FocusScrollViewItem* i = mItem.get()) i->IsCanMove = false;
}

// Differs from the base search in its fixed angle limit and in its bonus, which needs a nearly
// straight line but no nearness. A distant cell of the same list can therefore beat a closer item
// outside it.
FocusItem* FocusScrollViewButton::Search(Vector3 dir, const FocusList& list) {
    const Vector3 origin = GetFocusPos(true);
    FocusItem* best = nullptr;
    float bestScore = 0;
    for (const auto& ref : list) {
        FocusItem* c = ref.get();
        if (!c || c == this || !c->IsActive()) continue;
        const Vector3 delta = c->GetFocusPos(true) - origin;
        const float length = delta.magnitude();
        if (length == 0) {
            engine::Log::Error("focus", "找到完全重合的点，跳过{}", c->name());
            continue;
        }
        const float match = Vector3::Dot(dir, delta / length);
        if (match <= kScrollMinMatch) continue;
        float score = DisWeight / length + match * AngleWeight;
        if (match > kStraight) {
            if (auto* button = dynamic_cast<FocusScrollViewButton*>(c)) {
                FocusScrollViewItem* theirs = button->mItem.get();
                FocusScrollViewItem* mine = mItem.get();
                if (!theirs) engine::Log::Error("focus", "FocusScrollViewButton : {} ViewItem is NULL", c->name());
                else if (mine && theirs->transform()->parent() == mine->transform()->parent())
                    score += kScrollSiblingBonus;
            } else if (SameParentOrParent(*this, *c)) {
                score += kSameParentBonus;
            }
        }
        if (c->Root == Root) score += RootWeight;
        if (score > bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

// ---- Grid list cells ----

void FocusGridItem::Start() { scroller = GetComponentInParent<SimpleScroller>(); }

// Taken anew at each binding, because a cell may come to show another item; OnFocused scrolls to
// this index.
void FocusGridItem::UpdateCell(SimpleViewHolder& holder, const std::any& /*data*/) { index = holder.ItemIndex(); }

// Replaces the base behaviour entirely: OnGetFocus is not raised and the event system's selection
// is left alone. Without a scroller nothing happens.
void FocusGridItem::OnFocused() {
    SimpleScroller* s = scroller.get();
    if (!s) return;
    s->SmoothScrollTo(index, 0.15f, 0.5f, 0);
    StartCoroutine(ScrollAgainNextFrame());
}

engine::Routine FocusGridItem::ScrollAgainNextFrame() {
    co_await engine::NextFrame();
    // Scroller and index are read again after the wait: the scroller may be gone by then, and a
    // cell bound anew scrolls to its new item.
    if (SimpleScroller* s = scroller.get()) s->SmoothScrollTo(index, 0.15f, 0.5f, 0);
}

}  // namespace QuibPlugin::Focus
