#pragma once

#include <unordered_map>

#include "server/game/Peer.h"

namespace Server {

// The running matches. A match is only the sockets that joined it, and exists while it has one.
class Matches {
public:
    using Members = std::vector<const Peer*>;

    // Empty when there is no such match.
    const Members& MembersOf(const std::string& matchId) const;

    // Tells every member, the joiner too. Joining again changes nothing.
    void Join(const std::string& matchId, const Peer& peer);

    // Tells those who remain.
    void Leave(const std::string& matchId, const Peer& peer);
    void LeaveAll(const Peer& peer);

    bool IsMember(const std::string& matchId, const Peer& peer) const;
    // How many matches the socket is in.
    std::size_t CountJoined(const Peer& peer) const;

    // Passes a "match_data_send" message on to the other members; from a non-member it vanishes.
    void Relay(const std::string& matchId, const Peer& sender, const Json& message) const;

private:
    void Announce(const std::string& matchId, const char* change, const Peer& peer) const;

    std::unordered_map<std::string, Members> matches;
    // Each socket's own, so that a socket that closes touches only its matches. Only sockets in a match.
    std::unordered_map<const Peer*, std::vector<std::string>> joinedBy;
};

}  // namespace Server
