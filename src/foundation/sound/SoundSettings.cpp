/*
 * Reads the sound settings from JSON and rejects a mixer list too short to give each group a
 * level.
 */
#include "foundation/sound/SoundSettings.h"

#include "engine/storage/Assets.h"

namespace Golf::Services::Audio {

SoundSettings SoundSettings::Load() {
    SoundSettings settings;
    Assets::ReadJson(FILE_NAME, [&](const Json& json) {
        FromJson(json["Settings"], settings);
        // Groups index this list by number; extra entries do no harm.
        if (settings.MixerSettings && settings.MixerSettings->MixerVolumes.size() < GROUP_COUNT) {
            throw JsonError(fmt::format("MixerVolumes: needs {} entries", GROUP_COUNT));
        }
    });
    return settings;
}

}  // namespace Golf::Services::Audio
