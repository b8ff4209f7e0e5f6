#pragma once

#include "battle/online/PlayerInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Golf::UI {

// A player's avatar, flag and nickname.
class PanelPlayerInfo final : public Component {
public:
    // `avatar` is the id of a built-in avatar or a picture's address; `flag` is an address.
    void SetData(std::string avatar, std::string name, std::string flag);
    void SetPlayerInfo(const MultiPlayer::PlayerInfo& info) { SetData(info.AvatarUrl, info.Nickname, ""); }
    // Nobody yet.
    void SetLoading() { SetData("", "...", ""); }
    void SetLeft();
    // The widget looks the same during a search.
    void StartSearching() {}
    void StopSearching() {}

    Text* Nickname() const { return textNickname; }

    Handle<Image> imageAvatar;
    Handle<Image> imageCountry;  // may be absent
    Handle<Text> textNickname;   // may be absent; never rich, since the name is its player's own word

private:
    std::string avatarURL;
    std::string countryUrl;
};

}  // namespace Golf::UI
