#pragma once
// BattleLinks: what the battle asks of systems outside its folder: the combat sounds of the home
// audio (GamingSoundController installs them when it wakes and resets them when it goes; an empty
// entry stays silent) and the analytics events through the client.
// One per world (a world service), so a test or a new run starts empty. Entries must not keep raw
// pointers to objects. Main thread only; the entries may be called from any callback.
#include <cstdint>
#include <functional>
#include <string>

namespace Game {

class BattleLinks {
public:
    static BattleLinks& Current();

    // GamingSoundController: PlayItemClip, PlayWinClip, PlayLoseClip, StopGameBGM, ContinuePlayGameBGM.
    std::function<void()> playItemClip;
    std::function<void()> playWinClip;
    std::function<void()> playLoseClip;
    std::function<void()> stopGameBGM;
    std::function<void()> continueGameBGM;

    static void Play(const std::function<void()>& clip) {
        if (clip) clip();
    }

    // One analytics event with one parameter (nothing without a client).
    static void SendEvent(const std::string& id, const std::string& key, const std::string& value);
    static void SendEvent(const std::string& id, const std::string& key, int32_t value);

};

}  // namespace Game
