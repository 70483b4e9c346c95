#pragma once
// GamingSoundController: the combat sounds, of the battle and of the home screen's mini battle (hits,
// pick-ups, explosions, the warning, win and lose jingles) and the battle music. It follows the
// music and sound settings (Music, Sound) at every call; the sounds of a disabled setting are not
// started. Scene component wherever enemies are hit or explode (GamingSoundController::Ins()).
//
// Explosions and jingles play as one-shots on their own sources rather than on objects made per
// sound, so a steady battle allocates nothing. While it lives it is the enemies' and the boss's sound
// link. Main thread only.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

class GamingSoundController : public Singleton<GamingSoundController> {
public:
    static constexpr float kJingleVolume = 0.2f;

    engine::Ref<engine::AudioSource> BGMSource;
    engine::Ref<engine::AudioSource> BulletSource;
    engine::Ref<engine::AudioSource> ItemSource;
    engine::Ref<engine::AudioSource> ExplosionSource;
    engine::Ref<engine::AudioSource> JingleSource;
    std::shared_ptr<engine::AudioClipAsset> gameBGMClip;
    std::shared_ptr<engine::AudioClipAsset> BulletClip;
    std::shared_ptr<engine::AudioClipAsset> ItemClip;
    std::shared_ptr<engine::AudioClipAsset> Explosion;
    std::shared_ptr<engine::AudioClipAsset> gameWin;
    std::shared_ptr<engine::AudioClipAsset> gameLose;
    std::shared_ptr<engine::AudioClipAsset> waring;

    bool isAudioEnable() const;
    bool isMusicEnable() const;

    void PlayGameBGM();
    void StopGameBGM();
    void ContinuePlayGameBGM();
    void PlayBulletClip();
    void PlayItemClip();
    void PlayExplosionClip(float vol);
    void PlayWaringClip();
    void PlayWinClip();
    void PlayLoseClip();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // `clip` loaded from `path` on first use, then one shot on the jingle source.
    void PlayJingle(std::shared_ptr<engine::AudioClipAsset>& clip, const char* path);
};
