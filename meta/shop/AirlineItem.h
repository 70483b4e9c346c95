#pragma once
// AirlineItem: one cell of the shop's buff grid, bound to an AirlineInfo: its price, what it adds,
// the buy, owned or locked look, and arrows tinted by the offer's level. Its buy button buys a
// buyable offer with diamonds through the open shop. Owned by its cell object; the grid rebinds it.
#include <any>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopDialog.h"
#include "ui/widgets/SimpleCellView.h"

namespace Meta {

class AirlineItem : public SimpleCellView {
public:
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> increaseText;
    engine::Ref<engine::GameObject> arrowObj;
    engine::Ref<engine::GameObject> buyObj;
    engine::Ref<engine::GameObject> ownObj;
    engine::Ref<engine::GameObject> lockObj;
    std::vector<engine::Color> arrowColors;
    // The buff's picture, by type (online, offline, coin discount, diamond discount).
    engine::Ref<engine::Image> icon;
    std::vector<engine::SpritePtr> typeIcons;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void OnBuyClick();

    const std::optional<AirlineInfo>& info() const { return _info; }

private:
    std::optional<AirlineInfo> _info;
};

}  // namespace Meta
