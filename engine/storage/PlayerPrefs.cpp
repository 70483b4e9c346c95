/*
 * Keeps a PrefStore in the current world's service and writes it from an end-of-frame hook. Open
 * replaces the store and installs the hook once, while Store makes one without a path on demand.
 * Save and the hook share dueAt, which also carries the retry delay.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/World.h"

namespace engine {
namespace {
struct PrefsService {
    std::unique_ptr<PrefStore> store;
    bool hooked = false;
    double dueAt = -1;  // real time of the next write of a changed store; < 0: not changed yet
};

PrefsService& Service() { return World::Current()->Service<PrefsService>(); }

// End of every frame: a store changed kSaveDelay ago is written.
void SaveWhenDue(World& world, PrefsService& s) {
    PrefStore* store = s.store.get();
    if (!store || store->path().empty() || !store->dirty() || store->locked()) {
        // A clean store drops its deadline, so the next change starts a full delay.
        if (!store || !store->dirty()) s.dueAt = -1;
        return;
    }
    const double now = world.time().unscaledTime;
    if (s.dueAt < 0) s.dueAt = now + PlayerPrefs::kSaveDelay;
    if (now + 1e-9 < s.dueAt) return;
    s.dueAt = store->Save() ? -1 : now + PlayerPrefs::kRetryDelay;
}
}  // namespace

PrefStore& PlayerPrefs::Open(std::string path) {
    World* world = World::Current();
    auto& s = Service();
    s.store = std::make_unique<PrefStore>(std::move(path));
    s.store->Load();
    s.dueAt = -1;
    // The hook looks the service up each time it runs, so one hook serves stores opened later too.
    if (!s.hooked) {
        s.hooked = true;
        world->AddHook(FramePhase::EndOfFrame, [world] { SaveWhenDue(*world, world->Service<PrefsService>()); });
    }
    return *s.store;
}

PrefStore& PlayerPrefs::Store() {
    auto& s = Service();
    if (!s.store) s.store = std::make_unique<PrefStore>(std::string());
    return *s.store;
}

bool PlayerPrefs::Save() {
    PrefStore& st = Store();
    if (st.path().empty()) return true;  // in-memory store
    const bool ok = st.Save();
    if (ok) Service().dueAt = -1;
    return ok;
}

// 0 is not negative, so SaveWhenDue takes it as a deadline already reached.
void PlayerPrefs::SaveAtFrameEnd() { Service().dueAt = 0; }

}  // namespace engine
