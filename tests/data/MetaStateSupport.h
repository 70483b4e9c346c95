#pragma once
// A headless world for the feature state of the data layer (tasks, rank, pot, sign-in, services):
// the recording plug-in and a scratch preference store (RecordTest), the real tables loaded by a
// table loader, a player record, and a settable local date. A "restart" is a new world over the same
// store (Restart), as the game started again the same or another day.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/data/record/RecordTestSupport.h"

namespace meta_state_test {

// 2026-01-01 00:00:00 UTC; the fixture's zone is UTC unless a test sets one.
inline constexpr int64_t kDay0 = record_test::kNow;
inline constexpr int64_t kDay = 86400;

class MetaStateTest : public record_test::RecordTest {
protected:
    MetaStateTest() {
        RegisterHomeDataTypes();
        Boot();
    }
    ~MetaStateTest() override { Game::CurrencyController::ResetCache(); }

    // Loader and record in the current world.
    void Boot() {
        Game::CurrencyController::ResetCache();
        loader = engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
        data = MakeGameData();
    }
    // Saves what the game saves on pause, flushes, and starts a new world at `unixSeconds`.
    void Restart(int64_t unixSeconds) {
        tw->world->SendApplicationPause(true);
        if (data) data->SaveGame();
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewWorld();
        At(unixSeconds);
        Boot();
    }
    // The store flushed as it stands (nothing saved by the game) and a new world started over it.
    void Reopen() {
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewWorld();
        Boot();
    }
    // The wall clock at `unixSeconds` (local time = UTC + the zone offset).
    void At(int64_t unixSeconds) { tw->wallClock->Set(unixSeconds * 1000); }

    template <class T>
    T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    GameConfigLoader* loader = nullptr;
    GameData* data = nullptr;
};

}  // namespace meta_state_test
