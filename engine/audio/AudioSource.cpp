/*
 * Connects the AudioSource component to the audio device of the current world. The public fields
 * hold the settings, and an AudioSourceState, made on first use, does the playing. The setters
 * write both, whereas a field assigned directly after the state exists does not reach it.
 * InstallAudio registers the types, sets the device and has it updated at the end of each frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

AudioDevice& AudioSystem::device() {
    if (!device_) device_ = std::make_unique<NullAudioDevice>();
    return *device_;
}

// Destroys the device held before, so call it before any source has made its state, which is built
// on that device. After a null, device() makes a null device again.
void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

AudioSystem& AudioSystem::Current() { return World::Current()->Service<AudioSystem>(); }

// Copies the fields once, at creation, so they should hold their final values by the first call.
AudioSourceState& AudioSource::State() {
    if (!state_) {
        state_ = std::make_unique<AudioSourceState>(AudioSystem::Current().device());
        state_->SetClip(clip ? clip->clip : nullptr);
        state_->SetVolume(volume);
        state_->SetMute(mute);
        state_->SetLoop(loop);
        state_->SetPlayOnAwake(playOnAwake);
    }
    return *state_;
}

void AudioSource::Awake() {
    // The template's values are in place now.
    State().Awake();
}

void AudioSource::OnDisable() {
    // Uses state_ directly so that disabling a source that was never used does not create a state.
    if (state_) state_->Stop();
}

void AudioSource::OnDestroy() { state_.reset(); }

void AudioSource::Play() { State().Play(); }
void AudioSource::Stop() { State().Stop(); }
void AudioSource::Pause() { State().Pause(); }
void AudioSource::UnPause() { State().UnPause(); }
bool AudioSource::isPlaying() const { return state_ && state_->isPlaying(); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClipAsset>& oneShot, float volumeScale) {
    if (!oneShot || !oneShot->clip) return;
    State().PlayOneShot(oneShot->clip, volumeScale);
}

void AudioSource::SetClip(std::shared_ptr<AudioClipAsset> c) {
    // The field is written first, so a state created by the next line already starts with the new
    // clip.
    clip = std::move(c);
    State().SetClip(clip ? clip->clip : nullptr);
}
void AudioSource::SetVolume(float v) {
    volume = v;
    State().SetVolume(v);
}
void AudioSource::SetMute(bool m) {
    mute = m;
    State().SetMute(m);
}
void AudioSource::SetLoop(bool l) {
    loop = l;
    State().SetLoop(l);
}

void RegisterAudioTypes() {
    // The registry and loaders are shared by all worlds, so a second InstallAudio must not
    // register again.
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Get()
        .Class<AudioSource>("AudioSource")
        .Base<MonoBehaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    TypeRegistry::Get().Class<AudioClipAsset>("AudioClip");
    Resources::RegisterLoader<AudioClipAsset>(
        {".wav", ".ogg"},
        [](const LoadRequest& r) -> std::shared_ptr<AudioClipAsset> {
            // The device is looked up at load time because a clip plays only on the kind of device
            // that loaded it. The resource path, not the file stem, becomes the clip's name.
            auto c = AudioSystem::Current().device().LoadClip(r.filePath, r.path);
            return c ? std::make_shared<AudioClipAsset>(std::move(c)) : nullptr;
        },
        "AudioClip");
}

void InstallAudio(World& world, std::unique_ptr<AudioDevice> device) {
    RegisterAudioTypes();
    // A null device leaves the world's present one in place.
    if (device) world.Service<AudioSystem>().SetDevice(std::move(device));
    World* w = &world;
    // Looks the device up every frame, so one set later is updated too. Each InstallAudio call
    // adds a hook, so call it once per world.
    world.AddHook(FramePhase::EndOfFrame, [w] {
        w->Service<AudioSystem>().device().Update(static_cast<float>(w->time().unscaledDeltaTime));
    });
}

}  // namespace engine
