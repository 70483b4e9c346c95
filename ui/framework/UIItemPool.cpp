/*
 * Empties the pool through the inherited Clean when the component is destroyed.
 */
#include "ui/framework/UIItemPool.h"

void UIItemPool::OnDestroy() { Clean(true); }
