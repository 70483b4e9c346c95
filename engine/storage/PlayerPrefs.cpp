#include "engine/storage/PlayerPrefs.h"

#include "engine/core/World.h"

namespace engine {
namespace {
struct PrefsService {
    std::unique_ptr<PrefStore> store;
};

PrefsService& Service() { return World::Current()->Service<PrefsService>(); }
}  // namespace

PrefStore& PlayerPrefs::Open(std::string path) {
    auto& s = Service();
    s.store = std::make_unique<PrefStore>(std::move(path));
    s.store->Load();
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
    return st.Save();
}

}  // namespace engine
