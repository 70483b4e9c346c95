/*
 * Plays the combat sounds on behalf of code that knows only link objects. OnAwake fills the
 * callbacks of the enemy, battle and boss links, Start loads the frequent clips and starts the
 * music, and OnDestroy empties the links again. A sound request passes from a link to the live
 * instance, then through the setting check, and ends as a one-shot on that sound's own source.
 */
#include "home/audio/GamingSoundController.h"

#include "battle/enemies/BossLinks.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/session/BattleLinks.h"
#include "engine/core/World.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "home/audio/Music.h"
#include "home/audio/Sound.h"

namespace {
constexpr std::string_view kLog = "GamingSound";

// A missing clip is logged here once per load attempt and returned as null, which OneShot later
// skips without a message.
std::shared_ptr<engine::AudioClipAsset> LoadClip(const char* path) {
    auto clip = engine::Resources::Load<engine::AudioClipAsset>(path);
    if (!clip) engine::Log::Error(kLog, "no sound \"{}\": it stays silent", path);
    return clip;
}

void OneShot(engine::AudioSource* source, const std::shared_ptr<engine::AudioClipAsset>& clip, float scale = 1.0f) {
    if (source && clip) source->PlayOneShot(clip, scale);
}
}  // namespace

// The callbacks look up Ins() at each call and do not capture this, so a link called when there is
// no instance does nothing and cannot reach a destroyed controller.
void GamingSoundController::OnAwake() {
    Game::EnemyLinks& l = Game::EnemyLinks::Get();
    l.playBulletClip = [] {
        if (GamingSoundController* g = GamingSoundController::Ins()) g->PlayBulletClip();
    };
    l.playExplosionClip = [](float vol) {
        if (GamingSoundController* g = GamingSoundController::Ins()) g->PlayExplosionClip(vol);
    };
    Game::BattleLinks& b = Game::BattleLinks::Current();
    // Wraps a method without arguments as a link callback. The returned closure outlives this
    // call, so it must hold the method pointer f by value. PlayExplosionClip takes a volume and
    // therefore has its own lambdas.
    auto call = [](void (GamingSoundController::*f)()) {
        return [f] {
            if (GamingSoundController* g = GamingSoundController::Ins()) (g->*f)();
        };
    };
    b.playItemClip = call(&GamingSoundController::PlayItemClip);
    b.playWinClip = call(&GamingSoundController::PlayWinClip);
    b.playLoseClip = call(&GamingSoundController::PlayLoseClip);
    b.stopGameBGM = call(&GamingSoundController::StopGameBGM);
    b.continueGameBGM = call(&GamingSoundController::ContinuePlayGameBGM);
    Game::BossLinks& boss = Game::BossLinks::Current();
    boss.playWaringClip = call(&GamingSoundController::PlayWaringClip);
    boss.playBulletClip = call(&GamingSoundController::PlayBulletClip);
    boss.playExplosionClip = [](float vol) {
        if (GamingSoundController* g = GamingSoundController::Ins()) g->PlayExplosionClip(vol);
    };
}

void GamingSoundController::OnDestroy() {
    // When another instance is the current one, the links must keep working for it, so only the
    // current instance, or the last one once Ins() is already null, clears them.
    if (GamingSoundController::Ins() && GamingSoundController::Ins() != this) return;
    Game::EnemyLinks& l = Game::EnemyLinks::Get();
    l.playBulletClip = nullptr;
    l.playExplosionClip = nullptr;
    // The battle and boss links are reached through Current(), so they are touched only while a
    // world exists; the enemy links above are cleared either way.
    if (!engine::World::Current()) return;
    Game::BattleLinks& b = Game::BattleLinks::Current();
    b.playItemClip = nullptr;
    b.playWinClip = nullptr;
    b.playLoseClip = nullptr;
    b.stopGameBGM = nullptr;
    b.continueGameBGM = nullptr;
    Game::BossLinks& boss = Game::BossLinks::Current();
    boss.playWaringClip = nullptr;
    boss.playBulletClip = nullptr;
    boss.playExplosionClip = nullptr;
}

void GamingSoundController::Start() {
    BulletClip = LoadClip("Audio/BulletShoot");
    ItemClip = LoadClip("Audio/GetItem");
    Explosion = LoadClip("Audio/Explosion");
    gameBGMClip = LoadClip("Audio/GameBgm");
    PlayGameBGM();
}

// A missing Sound object counts as sound switched off, so a scene without one stays silent.
// isMusicEnable treats Music the same way.
bool GamingSoundController::isAudioEnable() const {
    const Sound* s = Sound::Ins();
    return s && s->IsEnabled();
}

bool GamingSoundController::isMusicEnable() const {
    const Music* m = Music::Ins();
    return m && m->IsEnabled();
}

void GamingSoundController::PlayGameBGM() {
    // The scene sets the battle's track on the source; the home scene's source has none.
    engine::AudioSource* s = BGMSource.get();
    if (s && s->clip && isMusicEnable()) s->Play();
}

void GamingSoundController::StopGameBGM() {
    // Pause and not Stop, because ContinuePlayGameBGM resumes with UnPause.
    if (engine::AudioSource* s = BGMSource.get()) s->Pause();
}

void GamingSoundController::ContinuePlayGameBGM() {
    if (engine::AudioSource* s = BGMSource.get()) s->UnPause();
}

void GamingSoundController::PlayBulletClip() {
    if (isAudioEnable()) OneShot(BulletSource.get(), BulletClip);
}

void GamingSoundController::PlayItemClip() {
    if (isAudioEnable()) OneShot(ItemSource.get(), ItemClip);
}

void GamingSoundController::PlayExplosionClip(float vol) {
    if (isAudioEnable()) OneShot(ExplosionSource.get(), Explosion, vol);
}

// The clip parameter refers to the caller's member, such as gameWin for PlayWinClip, so the first
// load is kept and later calls reuse it. A failed load leaves it null, and the next call tries and
// logs again. With sound off, nothing is loaded.
void GamingSoundController::PlayJingle(std::shared_ptr<engine::AudioClipAsset>& clip, const char* path) {
    if (!isAudioEnable()) return;
    if (!clip) clip = LoadClip(path);
    OneShot(JingleSource.get(), clip, kJingleVolume);
}

void GamingSoundController::PlayWaringClip() { PlayJingle(waring, "Audio/Waring"); }
void GamingSoundController::PlayWinClip() { PlayJingle(gameWin, "Audio/Win"); }
void GamingSoundController::PlayLoseClip() { PlayJingle(gameLose, "Audio/Lose"); }
