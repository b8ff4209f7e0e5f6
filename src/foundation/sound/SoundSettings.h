#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf::Services::Audio {

struct MixerSettings {
    std::vector<float> MixerVolumes;  // each group's full level in dB, in the order of SoundMixerGroup
    JSON_FIELDS(MixerVolumes)
};

struct SoundSettings {
    // The names are those of the mixer's groups.
    enum class SoundMixerGroup { UI, SFX, Back, Music, Master };
    static constexpr std::size_t GROUP_COUNT = 5;

    int Sound_initial_number = 3;  // emitters made at the start
    std::optional<Audio::MixerSettings> MixerSettings;
    JSON_FIELDS(Sound_initial_number, MixerSettings)

    static constexpr std::string_view FILE_NAME = "data/sounds.json";
    static SoundSettings Load();
};

using SoundMixerGroup = SoundSettings::SoundMixerGroup;

}  // namespace Golf::Services::Audio
