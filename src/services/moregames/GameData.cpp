/*
 * Turns one entry of the game list into an object with its store link and picture addresses, and
 * loads its pictures through GamesLoader.
 */
#include "services/moregames/GameData.h"

#include <algorithm>

#include "foundation/Namespaces.h"
#include "platform/net/Callbacks.h"
#include "services/moregames/GamesLoader.h"

namespace Golf::Tools::MoreGames {

GameData::GameData(const APIGameItem& item)
    : name(item.name), iconUrl(item.GetIconUrl()), thumbUrl(item.GetThumbUrl()), platforms(item.platforms) {
    // Set here and not in the initialiser list, because platforms is declared after link and would
    // not be filled yet.
    link = CurrentPlatformLink();
    LoadIcon(true);
}

std::string GameData::CurrentPlatformLink() const {
    // Each entry is copied, since the replacement below changes its text; the first match wins.
    for (PlatformData entry : platforms) {
        std::ranges::replace(entry.platform, ' ', '_');
        if (entry.platform == EnumName(Platform::GooglePlay)) return entry.link;
    }
    return {};
}

void GameData::LoadIcon(bool isThumb, std::function<void(Sprite)> onLoaded) {
    // Thumbnail and icon share iconTexture, so the answer that arrives last is the one kept.
    const auto keep = [this, onLoaded](const GamesLoader::MaybePicture& picture) {
        iconTexture = picture ? Sprite::FromPicture(*picture) : Sprite();
        if (onLoaded) onLoaded(iconTexture);
    };
    GamesLoader::LoadImage(isThumb ? thumbUrl : iconUrl, ::Platform::WhileAlive(this, keep), ICON_SIZE);
}

}  // namespace Golf::Tools::MoreGames
