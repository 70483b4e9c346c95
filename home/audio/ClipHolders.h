#pragma once
// Two clip holders of the generic audio set: a clip array indexed by an enumeration, filled from
// data; nothing in the game plays them. (The widgets' click player ::ButtonSound is another class.)
// Owned by their GameObjects; main thread only.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace UI {

class OtherSound : public engine::MonoBehaviour {
public:
    enum class Type : int { CoinCollected = 0 };
    std::vector<std::shared_ptr<engine::AudioClipAsset>> audioClips;  // by Type
};

class ButtonSound : public engine::MonoBehaviour {
public:
    enum class Type : int { Def = 0, Gratz = 1 };
    std::vector<std::shared_ptr<engine::AudioClipAsset>> audioClips;  // by Type
};

}  // namespace UI
