#pragma once
// LuckySpinService: the lucky spin's service, as far as the home screen asks it: whether a free spin
// waits (the lucky-spin red dot). The spin itself belongs to the lucky-spin feature. Scene singleton
// of the home scene (LuckySpinService::Ins()); without one there is no red dot.
#include "foundation/core/Singleton.h"

class LuckySpinService : public Singleton<LuckySpinService> {
public:
    bool freeSpin = false;

    static bool ShowRedPoint() {
        LuckySpinService* spin = Ins();
        return spin && spin->freeSpin;
    }
};
