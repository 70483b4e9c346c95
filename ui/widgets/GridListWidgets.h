#pragma once
// Registration of the grid list and scroll widgets (SimpleScroller with "__AUTO_ITEM_SIZE" on top of
// the grid's parameters, SimpleCellView, SnapScrollRect with its "scaleItem" object of enabled,
// scaleNormal, scaleTo and time, ScrollViewContent, MyCell, MyController) and of the methods that
// event bindings may call (SnapScrollRect.NextPage, PreviousPage, MoveToPage(int), SetPage(int);
// SimpleScroller.ClearActive). The engine's grid types are registered first. Static registration
// would be dropped by the linker from the game library: call once at start-up; repeats do nothing.

void RegisterGridListWidgets();
