#pragma once
// PlaneItem: one row of the plane shop, bound to a plane level's PlaneInfo. It shows the plane, its
// speed and earnings bars and how the level can be bought: for coins (levels well below the highest
// unlocked), for diamonds (the levels just below it), for a video (the one level offered so), or not
// at all (the highest levels). A purchase drops a gift box through the home screen controller.
//
// A cell of the shop's grid list, owned by its cell object; the grid rebinds it with UpdateCell. Main
// thread only; its button callbacks may rebind or close the shop.
#include <any>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "data/record/GameData.h"
#include "ui/widgets/SimpleCellView.h"

enum class BuyPlaneType { Coin = 0, Diamond = 1, Ad = 2, Lock = 3 };

class PlaneItem : public SimpleCellView {
public:
    static constexpr float kBarWidth = 397;
    static constexpr float kBarHeight = 25;
    static constexpr int kAdOfferChance = 10;

    // The plane index offered for a video; -1 for none. Lives for the run (the world).
    static int& AdPlaneIndex();

    engine::Ref<engine::Image> currency;
    engine::Ref<engine::Image> plane;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::Text> price;
    engine::SpritePtr greenBtn;
    engine::SpritePtr lockBtn;
    engine::SpritePtr coinSprite;
    engine::SpritePtr rubySprite;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> adBtn;
    engine::Ref<engine::RectTransform> speedProgress;
    engine::Ref<engine::RectTransform> earningProgress;
    engine::Ref<engine::Image> planeHui;

    // PlaneInfo.Visible: how plane `index` is sold with `unlockLevel` as the highest unlocked level.
    static BuyPlaneType Visible(int index, int unlockLevel);
    // The same for the current player record.
    static BuyPlaneType Visible(const PlaneInfo& info);

    // `data` holds a PlaneInfo (or a pointer to one).
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void SetItem();
    void BuyPlaneClick();

    BuyPlaneType visible() const { return _visible; }
    int index() const { return _index; }

private:
    int _index = 0;
    BuyPlaneType _visible = BuyPlaneType::Lock;
};
