#pragma once
// MyCell: the grid's test cell: " Item " and the item index as its title, the item's colour (an
// engine::Color in the bound list) as its background. Owned by its cell object.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ISimpleCellView.h"

class MyCell : public engine::MonoBehaviour, public ISimpleCellView {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> backgroundImage;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
};
