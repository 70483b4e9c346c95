#pragma once
// TabBehaviour: sprite tabs: parallel lists of tab buttons and tab contents. The selected tab shows
// its content, its button gets `selectedSprite` and the text of the button's first child turns
// white; the others hide their content, get `unselectedSprite` and `selectColor` text. At start the
// current tab is the first content that is active (0 when none), without changing anything.
// Lists of unequal length are a template fault: a tab without content or button skips that part.
// Owned by its GameObject; subclasses override the three tab hooks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

class TabBehaviour : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> tabButtons;
    std::vector<engine::Ref<engine::GameObject>> tabContents;
    engine::SpritePtr selectedSprite;
    engine::SpritePtr unselectedSprite;
    engine::Color selectColor{1, 1, 1, 1};
    int32_t currentTab = 0;

    void Start() override;
    // The default button sound, then TabChanged(index).
    void SetCurrentTab(int32_t index);
    void TabChanged(int32_t index);
    int32_t GetCurrentTabIndex() const { return currentTab; }

    virtual void TabVisible(int32_t index);
    virtual void TabSelected(int32_t index);
    virtual void TabUnselected(int32_t index);

private:
    void Look(int32_t index, bool selected);
};
