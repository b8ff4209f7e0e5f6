/*
 * Follows who is in a match from reports of single connections. Admit and Dismiss share two
 * records kept by session id, the open connections and the sessions ever seen. Both return null
 * when there is no player to announce.
 */
#include "battle/online/NakamaMatch.h"

#include <algorithm>

namespace Golf::MultiPlayer::Nakama {

NakamaMatch::NakamaMatch(Platform::GameServer::Match joined)
    : match(std::move(joined)), self(std::make_shared<NakamaPlayer>(match.self)) {
    for (const Presence& presence : match.presences) Admit(presence);
    players.push_back(self);
}

OnlinePlayer NakamaMatch::Admit(const Presence& presence) {
    if (presence.user_id == self->Id() || !seenSessions.insert(presence.session_id).second) return nullptr;
    connections.push_back(presence);

    const OnlinePlayer player = std::make_shared<NakamaPlayer>(presence);
    const auto listed = Find(presence.user_id);
    return listed == players.end() ? players.emplace_back(player) : *listed = player;
}

OnlinePlayer NakamaMatch::Dismiss(const Presence& presence) {
    // Noted even for an unknown connection, so that a join reported after its own end is not
    // admitted.
    seenSessions.insert(presence.session_id);
    const auto isThatOne = [&](const Presence& known) { return known.session_id == presence.session_id; };
    const auto listed = Find(presence.user_id);
    // The connection goes first, so HasOtherPlayer sees only what remains: with sessions s1 and
    // s2, the end of s1 gives null and the end of s2 gives the player.
    if (std::erase_if(connections, isThatOne) == 0 || HasOtherPlayer(presence.user_id) || listed == players.end()) {
        return nullptr;
    }
    OnlinePlayer player = *listed;
    players.erase(listed);
    return player;
}

bool NakamaMatch::HasOtherPlayer(const std::string& userId) const {
    return std::ranges::find(connections, userId, &Presence::user_id) != connections.end();
}

OnlinePlayers::iterator NakamaMatch::Find(const std::string& userId) {
    return std::ranges::find(players, userId, &IOnlinePlayer::Id);
}

}  // namespace Golf::MultiPlayer::Nakama
