// NakamaClient: the players' profiles.
#include "battle/online/NakamaClient.h"
#include "platform/net/Callbacks.h"

namespace Golf::MultiPlayer {

namespace GameServer = Platform::GameServer;
using Platform::Result;
using Platform::WhileAlive;

// Each request keeps its server client, so that it is still answered after a Connect or a Disconnect.
void NakamaClient::GetPlayerInfoAsync(const std::string& id, Platform::Callback<std::optional<PlayerInfo>> onDone) {
    Log("Getting Player Info (id = {}) ...", id);
    const auto onAnswer = [onDone, kept = nakamaClient](const Result<std::vector<GameServer::User>>& users) {
        if (!users) return onDone(users.failure());
        onDone(users->empty() ? std::nullopt : std::make_optional<PlayerInfo>(users->front()));
    };
    nakamaClient->GetUsers(session->InternalSession(), {id}, WhileAlive(this, onAnswer));
}

void NakamaClient::GetPlayerInfo(const std::string& id, ProfileCallback OnSuccess, ErrorCallback OnFail) {
    if (!session) return FailProfile(OnFail, "Can't get Player Info! Session = null! Connect to server first!");

    GetPlayerInfoAsync(id, [=, this](const Result<std::optional<PlayerInfo>>& profile) {
        if (!profile) return FailProfile(OnFail, profile.failure().message);
        if (!*profile) return FailProfile(OnFail, "Can't get Player Info by id = " + id + "!");
        ReportProfile(OnSuccess, **profile);
    });
}

void NakamaClient::UpdateMyPlayerInfo(const std::string& Nickname, const std::string& avatarUrl,
                                      const std::string& region, ProfileCallback OnSuccess, ErrorCallback OnFail) {
    if (!session) return FailProfile(OnFail, "Can't update Player Info! Session = null! Connect to server first!");
    if (!selfInfo) {
        const auto tryAgain = [=, this](const PlayerInfo& profile) {
            if (session && !selfInfo) selfInfo = std::make_shared<PlayerInfo>(profile);
            UpdateMyPlayerInfo(Nickname, avatarUrl, region, OnSuccess, OnFail);
        };
        return GetPlayerInfo(session->UserId(), tryAgain, OnFail);
    }

    Log("Updating Player Info (id = {}) ...", session->UserId());
    GameServer::AccountUpdate update{.display_name = Nickname.empty() ? selfInfo->Nickname : Nickname,
                                     .avatar_url = avatarUrl.empty() ? selfInfo->AvatarUrl : avatarUrl,
                                     .location = region.empty() ? selfInfo->Region : region};
    // A profile that was not loaded has no username, and the server refuses an empty one.
    if (!selfInfo->Username.empty()) update.username = selfInfo->Username;

    const auto onAnswer = [=, this, profile = selfInfo, kept = nakamaClient](const Result<Platform::Done>& saved) {
        if (!saved) return FailProfile(OnFail, saved.failure().message);
        profile->Nickname = *update.display_name;
        profile->AvatarUrl = *update.avatar_url;
        profile->Region = *update.location;
        ReportProfile(OnSuccess, *profile);
    };
    nakamaClient->UpdateAccount(session->InternalSession(), update, WhileAlive(this, onAnswer));
}

void NakamaClient::ReportProfile(const ProfileCallback& onSuccess, const PlayerInfo& profile) {
    Log("On Get Player Info = {}", profile.ToString());
    Queue(onSuccess, profile);
}

void NakamaClient::FailProfile(const ErrorCallback& onFail, const std::string& message) {
    LogError("{}", message);
    Queue(onFail, message);
}

}  // namespace Golf::MultiPlayer
