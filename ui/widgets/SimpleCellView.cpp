/*
 * Leaves the cell untouched, so a class without an override shows its template.
 */
#include "ui/widgets/SimpleCellView.h"

void SimpleCellView::UpdateCell(SimpleViewHolder&, const std::any&) {}
