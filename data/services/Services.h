#pragma once
// The service registry: the two daily video counters that home features share, the lucky spin's
// spins per day (with the red point of its button) and the diamond shop's free-diamond videos per
// day. The registry belongs to the world (built on its first use, LuckySpin then Ad, each loading
// its stored state); the component "Services", created in the scene active when the client's
// start-up ends (LoadServices, not kept across scene loads), saves every service when the game is
// paused or quits.
//
// The day test runs only when a service loads (once per world): a run past midnight keeps the old
// day's count until the next start. Stored (encrypted preferences): "AdCount" (int, default 5),
// "LastWatchAdTime" (Unix seconds, default 0), "LuckyAdCount" (int, default 5), "LastFreeTime"
// (Unix seconds, default 0); missing or unreadable values give a full day of 5.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "data/lucky_spin/LuckySpinService.h"
#include "data/services/IService.h"

// The diamond shop's video counter.
class AdService : public IService {
public:
    static constexpr const char* LastWatchAdTime = "LastWatchAdTime";
    static constexpr const char* kCountKey = "AdCount";
    static constexpr int kPerDay = 5;

    int AdCount = kPerDay;
    bool CanAd() const { return AdCount > 0; }
    // The diamonds of the next video: 20 with five left, then 25, 30, 35, and 40 with one (or none) left.
    int RewardAmount() const { return 45 - 5 * AdCount < 40 ? 45 - 5 * AdCount : 40; }
    // Counts one video (callers test CanAd first) and saves.
    void DecreaseAdCount();

    void Init() override;
    void Save() override;
};

class Services : public engine::MonoBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "Services";

    // The current world's services (built and loaded on first use).
    static LuckySpinService& LuckySpin();
    static AdService& Ad();
    static const std::vector<IService*>& ServiceList();
    // Creates a T, loads it (Init) and appends it to the list; the registry owns it from then on.
    template <class T>
    static T& AddService() {
        auto service = std::make_unique<T>();
        T& added = *service;
        added.Init();
        Add(std::move(service));
        return added;
    }

    // Creates the object "Services" with this component in the active scene.
    static void LoadServices();
    // Saves every service in list order, then flushes the preference store.
    static void SaveServices();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void Add(std::unique_ptr<IService> service);
};
