/*
 * Fills one grid cell from a bound value, titling it before checking the value's type, so an item
 * of the wrong type still shows its index.
 */
#include "ui/widgets/MyCell.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/widgets/SimpleScroller.h"

void MyCell::UpdateCell(SimpleViewHolder& holder, const std::any& data) {
    if (engine::Text* t = titleText.get()) t->SetText(" Item " + std::to_string(holder.ItemIndex()));
    // The pointer form of any_cast yields null for another type instead of throwing; the
    // background then keeps its earlier colour.
    const auto* color = std::any_cast<engine::Color>(&data);
    if (!color) {
        engine::Log::Error("ui", "MyCell: item {} is not a colour", holder.ItemIndex());
        return;
    }
    if (engine::Image* img = backgroundImage.get()) img->SetColor(*color);
}
