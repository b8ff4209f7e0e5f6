/*
 * Shows an avatar, flag and nickname, with a local picture at once and a downloaded one later.
 * SetData remembers both addresses, and SetLeft feeds them back through it with another name.
 */
#include "ui/battle/players/PanelPlayerInfo.h"

#include "battle/match/BattleManager.h"
#include "ui/battle/players/ImageDownloadExtension.h"

namespace Golf::UI {
namespace {

constexpr float OFFLINE_ALPHA = 0.5f;

}  // namespace

void PanelPlayerInfo::SetData(std::string avatar, std::string name, std::string flag) {
    using namespace ImageDownloadExtension;
    avatarURL = std::move(avatar);
    countryUrl = std::move(flag);
    if (textNickname) textNickname->SetText(std::move(name));

    const Battle::BattleManager& battle = Battle::BattleManager::instance();
    const Sprite builtIn = battle.GetAvatarTexture(avatarURL);
    // A download begun for the previous player would otherwise replace the sprite set below.
    CancelDownload(*imageAvatar);
    imageAvatar->color = Color::White();
    imageAvatar->sprite = builtIn ? builtIn : battle.defaultAvatar;
    if (avatarURL.find("http") != std::string::npos)
        DownloadImage(imageAvatar, avatarURL, {}, {}, battle.defaultAvatar);
    DownloadImage(imageCountry, countryUrl, {}, {}, battle.defaultFlag);
}

void PanelPlayerInfo::SetLeft() {
    SetData(avatarURL, "Offline...", countryUrl);
    // Comes after SetData, which resets the colour to white.
    imageAvatar->color = Color::White().WithAlpha(OFFLINE_ALPHA);
}

}  // namespace Golf::UI
