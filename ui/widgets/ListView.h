#pragma once
// ListView: places the active children of a rectangle in a row or a column, `itemSize` apart, and
// sizes the rectangle to them (with half a step of margin at both ends for snapping scroll views).
// Builder style: ListView(behaviour).SetRoot(r).SetType(t).SetItemSize(s).Build().
// A plain object owned by whoever made it; the delayed hiding runs as a routine of `behaviour` and
// works on copies of the list's settings, so it outlives neither the behaviour nor needs the list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class ListView {
public:
    enum class Type { Verticle = 0, Horizontal = 1 };

    Type listType = Type::Verticle;
    engine::Ref<engine::RectTransform> root;
    std::vector<engine::Ref<engine::RectTransform>> items;
    float itemSize = 0;
    engine::Ref<engine::MonoBehaviour> behaviour;
    bool isSnapScroll = false;

    explicit ListView(engine::MonoBehaviour* behaviour);

    // Takes the root's children (in child order) as the items.
    ListView& SetRoot(engine::RectTransform* root);
    ListView& SetType(Type type);
    ListView& SetItemSize(float size);
    ListView& SetSnapScroll(bool isSnap);
    void Build();
    // Hides the items at those positions of `items` (positions out of range are skipped, logged),
    // then lays out again.
    void DisappearItems(const std::vector<int>& indexes);
    // The same after `delay` seconds of game time, on `behaviour`.
    void DisappearItemsAfterTime(float delay, std::vector<int> indexes);
    std::vector<engine::RectTransform*> GetActiveItems() const;
    int GetActiveItemsCount() const;

    struct Settings {
        Type type;
        engine::Ref<engine::RectTransform> root;
        std::vector<engine::Ref<engine::RectTransform>> items;
        float itemSize;
        bool isSnapScroll;
    };
    static void Layout(const Settings& s);
    static void Hide(const Settings& s, const std::vector<int>& indexes);

private:
    Settings Current() const { return {listType, root, items, itemSize, isSnapScroll}; }
};
