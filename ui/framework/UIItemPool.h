#pragma once
// UIItemPool: the pool of short-lived effect items on the UI (coin bursts). A typed pool whose
// instance is UIItemPool::Ins(); when it is destroyed it destroys everything it holds. Owned by its
// object in the scene.
#include "foundation/core/Pool.h"

class UIItemPool : public VelUtility::Pool<UIItemPool> {
public:
    void OnDestroy() override;
};
