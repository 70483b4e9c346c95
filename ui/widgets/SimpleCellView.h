#pragma once
// SimpleCellView: the base component of the game's list cells; its UpdateCell does nothing, a cell
// class overrides it. Owned by the cell object (a copy of the list's cell template).
#include "engine/core/Component.h"
#include "ui/widgets/ISimpleCellView.h"

class SimpleCellView : public engine::MonoBehaviour, public ISimpleCellView {
public:
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
};
