#pragma once
// DailySign: the seven-day sign-in, as far as the home screen asks it: whether today's sign-in is
// still open (the sign-in red dot). The day count, the rewards and the dialog belong to the sign-in
// feature. Scene singleton of the home scene (DailySign::Ins()); without one there is no red dot.
#include "foundation/core/Singleton.h"

class DailySign : public Singleton<DailySign> {
public:
    bool canSignToday = false;

    static bool CanSign() {
        DailySign* sign = Ins();
        return sign && sign->canSignToday;
    }
};
