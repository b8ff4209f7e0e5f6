/*
 * Starts a sound by taking an idle emitter from the pool, giving it the sound's volume and mixer
 * group, and noting that emitter in the definition, through which the sound is later stopped or
 * queried. The static calls reach the instance through Ready(), which yields null until Init has
 * found the settings. Mutes and volumes write one mixer parameter per group, converted between
 * amplitude and decibels with the group's configured maximum as full level. A change of scene
 * kills the effects.
 */
#include "foundation/sound/SoundSystem.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Golf::Services::Audio {
namespace {

std::string VolumeParameter(SoundMixerGroup group) {
    return std::string(AudioMixer::VOLUME_PREFIX) + EnumName(group);
}

}  // namespace

AudioMixer SoundSystem::MakeMixer() {
    using enum SoundMixerGroup;
    return {EnumName(Master), {EnumName(UI), EnumName(SFX), EnumName(Back), EnumName(Music)}};
}

// Checks for existence before it calls instance(), so that a mere query does not create the
// system.
SoundSystem* SoundSystem::Ready() {
    return isExist() && instance().isReady ? &instance() : nullptr;
}

void SoundSystem::RegisterInstance() {
    SingletonSelfCreator::RegisterInstance();
    // A duplicate that the base class has turned away must not build a pool or listen for scene
    // changes.
    if (IsAlive()) Init();
}

void SoundSystem::Init() {
    if (!Settings) return Log::Error(" You have not Provided your Settings for Audio System");
    if (!Settings->MixerSettings)
        return Log::Error(" You have not Provided MixerSettings for Settings in Audio System");

    for (int number = 0; number < Settings->Sound_initial_number; ++number) {
        sound_Emitters.push_back({MakeAudioSource(number)});
    }
    // Set before the loop, because MuteGroup goes through Ready() and would otherwise do nothing,
    // leaving the groups without their configured levels.
    isReady = true;
    for (std::size_t group = 0; group < SoundSettings::GROUP_COUNT; ++group) {
        MuteGroup(static_cast<SoundMixerGroup>(group), false);
    }
    Scenes::OnActiveSceneChanged().Add(this, &SoundSystem::FreeUnusedEmmiters);
}

void SoundSystem::Update() {
    for (SoundEmitter& emitter : sound_Emitters) emitter.Update();
}

bool SoundSystem::StartSound(SoundDefinition& whichSound, Vec3 position) {
    SoundSystem* system = Ready();
    if (!system || whichSound.clips.empty()) return false;
    // An instance that is fading out does not block a new start, so a sound can be restarted
    // during its own fade.
    if (!whichSound.AllowMultiple && isAnyPlaying(whichSound)) return false;

    SoundEmitter& emitter = system->AllocEmitter();
    emitter.Start(whichSound, system->AmplitudeFromDecibel(whichSound.soundGroup, whichSound.volumeDecibels),
                  system->mixer.FindGroup(EnumName(whichSound.soundGroup)));
    // A reused source may still hang below the object of an earlier sound, so it comes back to the
    // system before it is placed.
    emitter.source->gameObject().SetParent(&system->gameObject());
    emitter.source->transform().SetPosition(position);
    // The pointer stays valid as the pool grows, since adding at the end of a deque does not move
    // its elements. A vector would break this.
    whichSound.emmiter = &emitter;
    return true;
}

bool SoundSystem::StartSound(SoundDefinition& whichSound, GameObject& parent) {
    if (!StartSound(whichSound, parent.transform().position())) return false;
    // From here on the source belongs to the parent's hierarchy and can be destroyed with it;
    // AllocEmitter then makes a new one for the emitter.
    whichSound.emmiter->source->gameObject().SetParent(&parent);
    return true;
}

void SoundSystem::StopSound(const SoundDefinition& whichSound) {
    if (IsPlaying(whichSound)) whichSound.emmiter->Stop();
}

void SoundSystem::StopAllSounds(const SoundDefinition& whichSound) {
    KillWhere([&](const SoundDefinition& sound) { return &sound == &whichSound; });
}

void SoundSystem::KillAllSoundsByMixer(SoundMixerGroup whichGroup) {
    KillWhere([&](const SoundDefinition& sound) { return sound.soundGroup == whichGroup; });
}

void SoundSystem::KillWhere(const std::function<bool(const SoundDefinition&)>& isMeant) {
    // Idle emitters keep their last definition, so they can match as well as those still playing.
    if (!Ready()) return;
    for (SoundEmitter& emitter : Ready()->sound_Emitters) {
        if (emitter.soundDef && isMeant(*emitter.soundDef)) emitter.Kill();
    }
}

// Effects belong to their scene; interface sounds and music play on.
void SoundSystem::FreeUnusedEmmiters(int, int) {
    KillAllSoundsByMixer(SoundMixerGroup::SFX);
}

bool SoundSystem::isAnyPlaying(const SoundDefinition& whichSound) {
    return Ready() && std::ranges::any_of(Ready()->sound_Emitters, [&](const SoundEmitter& emitter) {
               return emitter.soundDef == &whichSound && emitter.playing() && !emitter.IsFadingOut();
           });
}

bool SoundSystem::IsPlaying(const SoundDefinition& whichSound) {
    const SoundEmitter* emitter = whichSound.emmiter;
    // The emitter may have been reused for another sound since, so it must still carry this
    // definition. Without that test, StopSound could stop a stranger.
    return Ready() && emitter && emitter->soundDef == &whichSound && emitter->playing();
}

void SoundSystem::MuteGroup(SoundMixerGroup whichGroup, bool isMute) {
    if (SoundSystem* system = Ready()) {
        // Unmuting goes to the configured maximum, not to a level set earlier through SetVolume.
        system->mixer.SetFloat(VolumeParameter(whichGroup),
                               isMute ? AudioMixer::SILENCE_DECIBELS : system->MaxDecibels(whichGroup));
    }
}

void SoundSystem::SetVolume(SoundMixerGroup whichGroup, float newVolume) {
    if (SoundSystem* system = Ready()) {
        const float decibels = system->DecibelFromAmplitude(whichGroup, newVolume);
        // The bottom of the scale is still a finite level, so it is replaced by the mixer's value
        // for silence.
        system->mixer.SetFloat(VolumeParameter(whichGroup),
                               decibels <= -SOUND_VOL_CUTOFF ? AudioMixer::SILENCE_DECIBELS : decibels);
    }
}

float SoundSystem::GetVolume(SoundMixerGroup whichGroup) {
    const SoundSystem* system = Ready();
    return system ? system->AmplitudeFromDecibel(whichGroup, *system->mixer.GetFloat(VolumeParameter(whichGroup))) : 0;
}

AudioSource& SoundSystem::MakeAudioSource(std::size_t number) {
    return gameObject().AddChild(fmt::format("SoundSystemSource{}", number)).AddComponent<AudioSource>();
}

// Takes the first emitter that is not playing, or adds one when all are busy. With three busy
// emitters, the new one gets number 3, which is also its index.
SoundEmitter& SoundSystem::AllocEmitter() {
    const auto idle = std::ranges::find_if_not(sound_Emitters, &SoundEmitter::playing);
    const std::size_t number = idle - sound_Emitters.begin();
    SoundEmitter& emitter = idle == sound_Emitters.end() ? sound_Emitters.emplace_back() : *idle;
    // A source that was put below another object may have been destroyed with it.
    if (!emitter.source) emitter.source = MakeAudioSource(number);
    return emitter;
}

float SoundSystem::MaxDecibels(SoundMixerGroup group) const {
    return Settings->MixerSettings->MixerVolumes.at(static_cast<std::size_t>(group));
}

float SoundSystem::AmplitudeFromDecibel(SoundMixerGroup group, float decibel) const {
    // With a maximum of 0 dB, -30 dB becomes 30 / 60 = 0.5. Levels below the cutoff count as 0,
    // and those above the group's maximum give more than 1.
    return std::max(decibel + SOUND_VOL_CUTOFF, 0.f) / (MaxDecibels(group) + SOUND_VOL_CUTOFF);
}

float SoundSystem::DecibelFromAmplitude(SoundMixerGroup group, float amplitude) const {
    if (amplitude < SOUND_AMP_CUTOFF) return -SOUND_VOL_CUTOFF;
    // The inverse of AmplitudeFromDecibel: with a maximum of 0 dB, 0.5 becomes 60 * 0.5 - 60 = -30
    // dB.
    return (MaxDecibels(group) + SOUND_VOL_CUTOFF) * amplitude - SOUND_VOL_CUTOFF;
}

}  // namespace Golf::Services::Audio
