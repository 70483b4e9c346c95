#pragma once
// ISimpleCellView: what a grid cell's component implements to be filled by its SimpleScroller:
// UpdateCell(holder, data) with holder.ItemIndex() naming the item and `data` the bound list's
// element at that index. Cells are recycled, so an update sets every field the cell shows. It may
// change the cell's own subtree but not rebind the list.
#include <any>

class SimpleViewHolder;

class ISimpleCellView {
public:
    virtual ~ISimpleCellView() = default;
    virtual void UpdateCell(SimpleViewHolder& holder, const std::any& data) = 0;
};
