/*
 * Builds a profile from the server's user record, taking the rank out of the JSON in its metadata.
 */
#include "battle/online/PlayerInfo.h"

#include "platform/gameserver/GameRecords.h"

namespace Golf::MultiPlayer {
namespace {

int RankIn(const std::string& metadata) {
    try {
        return FromJson<PlayerInfo::PlayerDataJson>(Json::Parse(metadata)).Rank;
    } catch (const JsonError&) {
        // Metadata that can't be read counts as no rank, so the rest of the profile still loads.
        return 0;
    }
}

}  // namespace

PlayerInfo::PlayerInfo(const Platform::GameServer::User& user)
    : UserId(user.id),
      Username(user.username),
      Nickname(user.display_name),
      AvatarUrl(user.avatar_url),
      Region(user.location),
      Rank(RankIn(user.metadata)) {}

std::string PlayerInfo::ToString() const {
    return ToJson(*this).Dump();
}

}  // namespace Golf::MultiPlayer
