/*
 * Shows a hint and remembers per type that it was finished. Show may schedule Done, which hides
 * the content and stores the flag under the name from Key. Show does not consult IsDone, so that
 * check is the caller's.
 */
#include "home/guide/Guide.h"

#include "foundation/core/Timer.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace {
// These strings are part of the stored keys, such as "is_guide_TipSkipBall_done"; changing one
// forgets that hint's saved state.
std::string_view Name(Guide::Type type) {
    switch (type) {
        case Guide::Type::SwitchBalls: return "SwitchBalls";
        case Guide::Type::TipSkipBall: return "TipSkipBall";
        case Guide::Type::TipSwitchBalls: return "TipSwitchBalls";
    }
    // A kind outside the list still gets a key of its own.
    return "Unknown";
}
}  // namespace

std::string Guide::Key(Type type) { return "is_guide_" + std::string(Name(type)) + "_done"; }

void Guide::SetDone(Type type, bool isDone) { QuibPlugin::PlayerPrefsAES::SetBool(Key(type), isDone); }

bool Guide::IsDone(Type type) { return QuibPlugin::PlayerPrefsAES::GetBool(Key(type), false); }

void Guide::Show() {
    if (engine::GameObject* c = content.get()) c->SetActive(true);
    // Only -1 disables the timer; 0 still schedules Done.
    if (autoHideAfterTime != -1) {
        engine::Ref<Guide> self(this);
        Timer::Schedule(this, autoHideAfterTime, [self] {
            if (Guide* g = self.get()) g->Done();
        });
    }
}

void Guide::Done() {
    if (engine::GameObject* c = content.get()) c->SetActive(false);
    SetDone(type, true);
}
