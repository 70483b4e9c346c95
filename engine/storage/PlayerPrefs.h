#pragma once
// PlayerPrefs: the platform's key-value preference store as game code reaches it, a static facade over
// the current world's PrefStore. The app opens the store in the user's data folder at start-up; until
// then (and in tests that open none) an in-memory store answers, and Save() writes nothing.
//
// An opened store is written by itself once it has been changed for kSaveDelay seconds of real
// (unscaled) time, at the end of a frame: changes within that time go to disk in one write. Save
// writes at once (purchases, quit); SaveAtFrameEnd at the end of the current frame. After a failed
// write the next try waits kRetryDelay.
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PrefStore.h"

namespace engine {

class PlayerPrefs {
public:
    static constexpr double kSaveDelay = 1.5;
    static constexpr double kRetryDelay = 30.0;

    // Opens (loads) the store file at `path` for the current world. Returns the store.
    static PrefStore& Open(std::string path);
    static PrefStore& Store();

    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes the store to its file (atomically); true when nothing needed writing.
    static bool Save();
    // The changed store is written at the end of this frame, not kSaveDelay later: every change of
    // the frame (a price paid and what it bought) goes to disk in the same write.
    static void SaveAtFrameEnd();
};

}  // namespace engine
