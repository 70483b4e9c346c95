/*
 * Keeps the daily counters of the built-in services and saves them together with any added ones.
 * Each world's Registry reads the counters from the preferences when it is built. Spending one
 * stores the new count and a time stamp, and DayCount later uses that stamp to decide whether the
 * count still holds or the day starts full. The Services component only turns pause and quit into
 * SaveServices.
 */
#include "data/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/core/Timer.h"
#include "foundation/security/PlayerPrefsAES.h"

using QuibPlugin::PlayerPrefsAES;

namespace {

// One registry per world: a test or a new run starts from the store.
struct Registry {
    // The list points at members of this same object, so a Registry must stay where it was built:
    // a copy's list would point into the original.
    Registry() {
        list.push_back(&luckySpin);
        luckySpin.Init();
        list.push_back(&ad);
        ad.Init();
    }
    LuckySpinService luckySpin;
    AdService ad;
    std::vector<std::unique_ptr<IService>> added;
    std::vector<IService*> list;
};

Registry& Current() { return engine::World::Current()->Service<Registry>(); }

// Today's count: a full day when the stamp lies before today's local midnight.
int DayCount(const char* stampKey, const char* countKey, int perDay) {
    // With perDay 5, a last spend yesterday gives 5 whatever is stored; a spend today with 2 left
    // gives 2, and a stored 9 is cut to 5.
    if (PlayerPrefsAES::GetLong(stampKey, 0) < UI::TimeUtil::TodayStamp()) return perDay;
    const int stored = PlayerPrefsAES::GetInt(countKey, perDay);
    return stored < 0 ? 0 : (stored > perDay ? perDay : stored);
}

}  // namespace

void AdService::Init() { AdCount = DayCount(LastWatchAdTime, kCountKey, kPerDay); }

// Leaves the stamp alone, so a routine save on a later day cannot pass an old count off as
// today's.
void AdService::Save() { PlayerPrefsAES::SetInt(kCountKey, AdCount); }

void AdService::DecreaseAdCount() {
    if (AdCount > 0) --AdCount;
    PlayerPrefsAES::SetLong(LastWatchAdTime, UI::TimeUtil::Timestamp());
    Save();
}

void LuckySpinService::Init() {
    AdCount = DayCount(LAST_FREE_TIME, kCountKey, kPerDay);
    ShowRedPoint = AdCount > 0;
}

void LuckySpinService::Save() { PlayerPrefsAES::SetInt(kCountKey, AdCount); }

void LuckySpinService::DecreaseAdCount() {
    if (AdCount > 0) --AdCount;
    Save();
    PlayerPrefsAES::SetLong(LAST_FREE_TIME, UI::TimeUtil::Timestamp());
    ShowRedPoint = false;
    redPointChanged.Emit();
    engine::MonoBehaviour* host = timerHost.get();
    // Stopping the earlier timer keeps one pending at most: a second spend restarts the delay
    // instead of letting the first one bring the red point back early.
    if (host) Timer::StopRoutine(host, _timer);
    _timer = {};
    if (AdCount < 1 || !host) return;
    _timer = Timer::Schedule(host, kRedPointDelay, [this] {
        ShowRedPoint = true;
        redPointChanged.Emit();
    });
}

LuckySpinService& Services::LuckySpin() { return Current().luckySpin; }
AdService& Services::Ad() { return Current().ad; }
const std::vector<IService*>& Services::ServiceList() { return Current().list; }

void Services::Add(std::unique_ptr<IService> service) {
    Registry& r = Current();
    // The raw pointer is taken before the move below empties `service`; `added` then owns the
    // object and keeps the pointer valid.
    r.list.push_back(service.get());
    r.added.push_back(std::move(service));
}

void Services::LoadServices() {
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    go->AddComponent<Services>();
    engine::Log::Info("Services", "services object created in scene \"{}\"",
                      engine::World::Current()->activeScene().name());
}

void Services::SaveServices() {
    for (IService* s : ServiceList()) s->Save();
    // Comes after the loop so that one write to disk covers what all the services have just set.
    engine::PlayerPrefs::Save();
}

void Services::OnApplicationPause(bool paused) {
    if (paused) SaveServices();
}

void Services::OnApplicationQuit() { SaveServices(); }
