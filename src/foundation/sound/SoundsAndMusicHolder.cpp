/*
 * Turns sound ids into definitions and passes them to SoundSystem, which does the playing. Both
 * share one prefab and one object, and the holder adds the system if the object lacks it.
 */
#include "foundation/sound/SoundsAndMusicHolder.h"

#include "foundation/sound/SoundSystem.h"

using namespace Engine;
using namespace Golf::Services::Audio;

// The event lives in per-run state, so listeners can subscribe before any holder exists.
Event<SoundIds>& SoundsAndMusicHolder::OnSoundStarted() {
    struct State {
        Event<SoundIds> onSoundStarted;
    };
    return PerRun<State>().onSoundStarted;
}

std::string SoundsAndMusicHolder::prefabPath() const {
    return SoundSystem::TEMPLATE_PATH;
}

// The system goes on this object, so that it never outlives the definitions that it plays.
void SoundsAndMusicHolder::RegisterInstance() {
    SingletonSelfCreator::RegisterInstance();
    if (IsAlive() && !GetComponent<SoundSystem>()) gameObject().AddComponent<SoundSystem>();
}

void SoundsAndMusicHolder::PlaySound(SoundIds sound) {
    // Silent refusals, such as a sound that allows no second instance, do not raise the event.
    if (SoundSystem::StartSound(DefinitionOf(sound))) OnSoundStarted()(sound);
}

void SoundsAndMusicHolder::PlaySound(SoundIds sound, float delay) {
    StartCoroutine(PlaySoundDelay(sound, delay));
}

Routine SoundsAndMusicHolder::PlaySoundDelay(SoundIds sound, float delay) {
    // The sound is looked up and checked only after the wait, so it can still be refused then.
    co_await Seconds(delay);
    PlaySound(sound);
}

void SoundsAndMusicHolder::StopSound(SoundIds sound) {
    SoundSystem::StopSound(DefinitionOf(sound));
}

bool SoundsAndMusicHolder::IsPlaying(SoundIds sound) {
    // Looks at every emitter, whereas StopSound reaches only the instance started last.
    return SoundSystem::isAnyPlaying(DefinitionOf(sound));
}

void SoundsAndMusicHolder::MuteSound(bool isMute) {
    for (const SoundMixerGroup group : {SoundMixerGroup::UI, SoundMixerGroup::SFX, SoundMixerGroup::Back}) {
        SoundSystem::MuteGroup(group, isMute);
    }
}

void SoundsAndMusicHolder::MuteMusic(bool isMute) {
    SoundSystem::MuteGroup(SoundMixerGroup::Music, isMute);
}
