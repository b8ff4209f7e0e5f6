#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundDefinition.h"

namespace Golf::Services::Audio {

// A pooled source, with the sound last started on it and that sound's fade.
struct SoundEmitter {
    Handle<AudioSource> source;
    const SoundDefinition* soundDef = nullptr;
    Interpolator interpolateTo{0, Interpolator::CurveType::None};

    bool playing() const { return source && source->isPlaying(); }
    bool IsFadingOut() const { return interpolateTo.Direction() < 0; }

    void Start(const SoundDefinition& sound, float volume, std::shared_ptr<const AudioMixerGroup> group);
    // Fades out when the sound has a fade.
    void Stop();
    // Silences it at once.
    void Kill();
    // Follows the fade, and ends a sound that has become silent.
    void Update();
};

}  // namespace Golf::Services::Audio
