#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/sound/Interpolator.h"
#include "foundation/sound/SoundIds.h"
#include "foundation/sound/SoundSettings.h"

namespace Golf::Services::Audio {

struct SoundEmitter;

// One playable sound. It must stay at its address while it plays.
struct SoundDefinition {
    std::vector<std::shared_ptr<const AudioClip>> clips;  // variants; each start picks one
    // With a curve the sound fades in to full volume, whatever its level, and fades out when stopped.
    Interpolator::CurveType InterpolateType = Interpolator::CurveType::None;
    float OnStartSoundInterpolateTime = 1;
    float OnStopSoundInterpolateTime = 1;
    float volumeDecibels = 0;
    float pitchMin = 0;  // semitones
    float pitchMax = 0;
    bool loop = false;
    SoundMixerGroup soundGroup = SoundMixerGroup::UI;
    SoundEmitter* emmiter = nullptr;  // where it was last started; the sound system owns it
    bool AllowMultiple = false;       // may start while it is playing
    SoundIds enumConstant = SoundIds::coin;
    JSON_FIELDS(InterpolateType, OnStartSoundInterpolateTime, OnStopSoundInterpolateTime, volumeDecibels, pitchMin,
                pitchMax, loop, soundGroup, AllowMultiple, enumConstant)

    // From data/sounds.json: the definition of each id at its index, playing sounds/<id>.ogg.
    static std::vector<SoundDefinition> LoadAll();
};

}  // namespace Golf::Services::Audio
