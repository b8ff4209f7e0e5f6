#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/sound/SoundDefinition.h"

// Plays, stops and mutes every sound and music track of the game, by id.
class SoundsAndMusicHolder final : public Utilites::SingletonSelfCreator<SoundsAndMusicHolder> {
public:
    using SoundDefinition = Golf::Services::Audio::SoundDefinition;

    // Raised for each sound that really starts, muted or not.
    static Engine::Event<SoundIds>& OnSoundStarted();

    std::vector<SoundDefinition> allSounds = SoundDefinition::LoadAll();

    void PlaySound(SoundIds sound);
    // After that many seconds, even in another scene.
    void PlaySound(SoundIds sound, float delay);
    void StopSound(SoundIds sound);
    void PlayMusic(SoundIds sound) { PlaySound(sound); }
    void StopMusic(SoundIds sound) { StopSound(sound); }
    bool IsPlaying(SoundIds sound);

    // The player's two switches. Muted sounds play on unheard.
    void MuteSound(bool isMute);
    void MuteMusic(bool isMute);

protected:
    std::string prefabPath() const override;
    void RegisterInstance() override;

private:
    Engine::Routine PlaySoundDelay(SoundIds sound, float delay);
    SoundDefinition& DefinitionOf(SoundIds sound) { return allSounds.at(static_cast<std::size_t>(sound)); }
};
