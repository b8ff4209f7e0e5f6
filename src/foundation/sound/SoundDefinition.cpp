/*
 * Reads the list of sounds and gives each its clip, insisting that the entry at index n carries id
 * n, so that an id can serve as an index.
 */
#include "foundation/sound/SoundDefinition.h"

#include "engine/core/EnumName.h"
#include "engine/storage/Assets.h"

namespace Golf::Services::Audio {

std::vector<SoundDefinition> SoundDefinition::LoadAll() {
    std::vector<SoundDefinition> sounds;
    Assets::ReadJson(SoundSettings::FILE_NAME, [&](const Json& json) {
        FromJson(json["allSounds"], sounds);
        for (int index = 0; index < SoundsConstant::SOUND_COUNT; ++index) {
            const auto id = static_cast<SoundIds>(index);
            // The length is tested first, so a list that is too short throws instead of being read
            // past its end.
            if (index >= std::ssize(sounds) || sounds[index].enumConstant != id) {
                throw JsonError(fmt::format("allSounds: entry {} must be {}", index, EnumName(id)));
            }
            sounds[index].clips = {std::make_shared<AudioClip>(Assets::Path("sounds/" + EnumName(id) + ".ogg"))};
        }
    });
    return sounds;
}

}  // namespace Golf::Services::Audio
