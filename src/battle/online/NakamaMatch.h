#pragma once

#include <set>

#include "battle/online/NakamaPlayer.h"

namespace Golf::MultiPlayer::Nakama {

// A joined match and who is in it.
//
// The server reports connections, not players: it tells a joiner of its own join, repeats those whom the join's answer
// listed, and may report the end of a player's old connection after the start of the new one. So connections are
// followed by their session ids, and a player is in the match for as long as one of theirs is.
class NakamaMatch final : public IOnlineMatch {
public:
    explicit NakamaMatch(Platform::GameServer::Match joined);

    std::string Id() const override { return match.match_id; }
    std::string Name() const override { return match.label; }
    int Size() const override { return match.size; }
    OnlinePlayer Self() const override { return self; }
    OnlinePlayers Players() const override { return players; }

    const Platform::GameServer::Match& InternalMatch() const { return match; }

    void UpdatePlayers(OnlinePlayers list) { players = std::move(list); }
    void UpdatePlayers(const std::vector<Presence>& presences) { players = NakamaPlayer::NewList(presences); }

    // The player, when this is a connection of somebody else that was not known before; otherwise null.
    OnlinePlayer Admit(const Presence& presence);
    // The player, when this was their last connection; otherwise null.
    OnlinePlayer Dismiss(const Presence& presence);
    bool HasOtherPlayer(const std::string& userId) const;

private:
    OnlinePlayers::iterator Find(const std::string& userId);

    Platform::GameServer::Match match;
    OnlinePlayer self;
    OnlinePlayers players;
    std::vector<Presence> connections;   // of the others
    std::set<std::string> seenSessions;  // also those that have ended
};

}  // namespace Golf::MultiPlayer::Nakama
