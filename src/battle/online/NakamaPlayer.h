/*
 * Shows a server presence as an IOnlinePlayer, with the user id as the player's identity, so two
 * connections of one user have the same Id.
 */
#pragma once

#include "battle/online/IOnlineClient.h"
#include "platform/gameserver/GameRecords.h"

namespace Golf::MultiPlayer::Nakama {

using Platform::GameServer::Presence;

class NakamaPlayer final : public IOnlinePlayer {
public:
    explicit NakamaPlayer(Presence presence) : presence(std::move(presence)) {}

    // Makes one entry for each presence and merges nothing: a user with two connections is listed
    // twice.
    static OnlinePlayers NewList(const std::vector<Presence>& presences) {
        OnlinePlayers players;
        for (const Presence& presence : presences) players.push_back(std::make_shared<NakamaPlayer>(presence));
        return players;
    }

    std::string Id() const override { return presence.user_id; }
    std::string Nickname() const override { return presence.username; }

    const Presence& InternalPlayer() const { return presence; }

private:
    Presence presence;
};

}  // namespace Golf::MultiPlayer::Nakama
