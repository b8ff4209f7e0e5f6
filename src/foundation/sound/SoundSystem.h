#pragma once

#include <deque>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/sound/SoundEmitter.h"

namespace Golf::Services::Audio {

// Plays sound definitions through a pool of emitters and the five groups of the mixer. The game reaches it through
// SoundsAndMusicHolder. The static operations never create it; without it they do nothing.
class SoundSystem final : public Utilites::SingletonSelfCreator<SoundSystem> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Managers/SoundSystem";
    // Levels map linearly onto volumes, from this many dB below zero up to the group's maximum.
    static constexpr float SOUND_VOL_CUTOFF = 60;
    static constexpr float SOUND_AMP_CUTOFF = 0.008f;

    std::optional<SoundSettings> Settings = SoundSettings::Load();
    AudioMixer mixer = MakeMixer();
    std::deque<SoundEmitter> sound_Emitters;  // only grows

    // False when nothing started, as for a sound that is playing and does not allow a second.
    static bool StartSound(SoundDefinition& whichSound, Vec3 position = Vec3(0));
    static bool StartSound(SoundDefinition& whichSound, GameObject& parent);
    // Stops the instance last started, with its fade.
    static void StopSound(const SoundDefinition& whichSound);
    // These two do not fade.
    static void StopAllSounds(const SoundDefinition& whichSound);
    static void KillAllSoundsByMixer(SoundMixerGroup whichGroup);

    // An instance that is fading out does not count.
    static bool isAnyPlaying(const SoundDefinition& whichSound);
    // Asks about the instance last started.
    static bool IsPlaying(const SoundDefinition& whichSound);

    static void MuteGroup(SoundMixerGroup whichGroup, bool isMute);
    // Volumes are 0..1.
    static void SetVolume(SoundMixerGroup whichGroup, float newVolume);
    static float GetVolume(SoundMixerGroup whichGroup);

    void Update() override;

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }
    void RegisterInstance() override;

private:
    static AudioMixer MakeMixer();
    // Null when there is no system, or its settings are missing.
    static SoundSystem* Ready();
    static void KillWhere(const std::function<bool(const SoundDefinition&)>& isMeant);

    void Init();
    void FreeUnusedEmmiters(int previousScene, int nextScene);
    AudioSource& MakeAudioSource(std::size_t number);
    SoundEmitter& AllocEmitter();
    float MaxDecibels(SoundMixerGroup group) const;
    float AmplitudeFromDecibel(SoundMixerGroup group, float decibel) const;
    float DecibelFromAmplitude(SoundMixerGroup group, float amplitude) const;

    bool isReady = false;
};

}  // namespace Golf::Services::Audio
