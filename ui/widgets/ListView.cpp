/*
 * SetRoot collects the child rectangles, the other setters store parameters, and nothing moves
 * until Build. Layout and Hide are static and work on a Settings value, so immediate calls and the
 * delayed routine share the same code. Hiding only deactivates items; their places in `items`
 * stay, so indexes remain valid.
 */
#include "ui/widgets/ListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {
// Settings and indexes are taken by value because the coroutine resumes after its caller has
// returned; references would dangle.
engine::Routine HideLater(float delay, ListView::Settings s, std::vector<int> indexes) {
    co_await engine::WaitForSeconds(delay);
    ListView::Hide(s, indexes);
}
}  // namespace

ListView::ListView(engine::MonoBehaviour* b) : behaviour(b) {}

ListView& ListView::SetRoot(engine::RectTransform* r) {
    root = r;
    // Children added later are not seen until SetRoot is called again.
    items.clear();
    if (r)
        for (engine::Transform* child : r->children())
            if (auto* rt = dynamic_cast<engine::RectTransform*>(child)) items.emplace_back(rt);
    return *this;
}

ListView& ListView::SetType(Type type) {
    listType = type;
    return *this;
}

ListView& ListView::SetItemSize(float size) {
    itemSize = size;
    return *this;
}

ListView& ListView::SetSnapScroll(bool isSnap) {
    isSnapScroll = isSnap;
    return *this;
}

void ListView::Build() { Layout(Current()); }

void ListView::Layout(const Settings& s) {
    engine::RectTransform* r = s.root.get();
    if (!r) return;
    // The whole margin, half of it at each end: with itemSize 100 and snapping it is 100, so 50
    // before the first item and 50 after the last.
    const float m = s.isSnapScroll ? s.itemSize : 0.0f;
    int n = 0;
    for (const auto& ref : s.items) {
        engine::RectTransform* item = ref.get();
        // Hidden items take no slot: n counts placed items only, so the later ones close the gap.
        if (!item || !item->gameObject()->activeSelf()) continue;
        engine::Vector3 p = item->localPosition();
        // With itemSize 100, snapping and items 80 wide, the first lands at 50 + 0 + 40 = 90 and
        // the second at 190; two items make the root 300 long. The column uses negative y, as y
        // points up.
        if (s.type == Type::Horizontal) p.x = m * 0.5f + s.itemSize * n + item->rect().width * 0.5f;
        else p.y = -item->rect().height * 0.5f - s.itemSize * n - m * 0.5f;
        item->SetLocalPosition(p);
        ++n;
    }
    if (s.type == Type::Horizontal) r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m + s.itemSize * n);
    else r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m + s.itemSize * n);
}

void ListView::Hide(const Settings& s, const std::vector<int>& indexes) {
    for (int i : indexes) {
        if (i < 0 || i >= static_cast<int>(s.items.size())) {
            engine::Log::Error("ui", "ListView: no item at {} of {}", i, s.items.size());
            continue;
        }
        if (engine::RectTransform* item = s.items[static_cast<size_t>(i)].get()) item->gameObject()->SetActive(false);
    }
    Layout(s);
}

void ListView::DisappearItems(const std::vector<int>& indexes) { Hide(Current(), indexes); }

void ListView::DisappearItemsAfterTime(float delay, std::vector<int> indexes) {
    engine::MonoBehaviour* b = behaviour.get();
    if (!b) {
        engine::Log::Error("ui", "ListView: no behaviour to run the delayed hiding on");
        return;
    }
    // Current() takes a snapshot, so later changes to this list's settings do not reach the
    // pending hiding.
    b->StartCoroutine(HideLater(delay, Current(), std::move(indexes)));
}

std::vector<engine::RectTransform*> ListView::GetActiveItems() const {
    std::vector<engine::RectTransform*> out;
    for (const auto& ref : items)
        if (engine::RectTransform* item = ref.get(); item && item->gameObject()->activeSelf()) out.push_back(item);
    return out;
}

int ListView::GetActiveItemsCount() const { return static_cast<int>(GetActiveItems().size()); }
