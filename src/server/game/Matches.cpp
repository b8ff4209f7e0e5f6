#include "server/game/Matches.h"

#include <algorithm>

namespace Server {
namespace {

bool Contains(const Matches::Members& members, const Peer& peer) {
    return std::ranges::find(members, &peer) != members.end();
}

bool IsAddressee(const Peer& peer, const Json& addressees) {
    return addressees.empty() || std::any_of(addressees.begin(), addressees.end(), [&](const Json& addressee) {
               return Member(addressee, "session_id") == peer.presence["session_id"];
           });
}

}  // namespace

const Matches::Members& Matches::MembersOf(const std::string& matchId) const {
    static const Members NOBODY;
    const auto match = matches.find(matchId);
    return match == matches.end() ? NOBODY : match->second;
}

void Matches::Join(const std::string& matchId, const Peer& peer) {
    if (IsMember(matchId, peer)) return;
    matches[matchId].push_back(&peer);
    joinedBy[&peer].push_back(matchId);
    Announce(matchId, "joins", peer);
}

void Matches::Leave(const std::string& matchId, const Peer& peer) {
    const auto match = matches.find(matchId);
    if (match == matches.end() || std::erase(match->second, &peer) == 0) return;
    const auto own = joinedBy.find(&peer);
    if (own != joinedBy.end() && std::erase(own->second, matchId) > 0 && own->second.empty()) joinedBy.erase(own);
    Announce(matchId, "leaves", peer);
    if (match->second.empty()) matches.erase(match);
}

void Matches::LeaveAll(const Peer& peer) {
    const auto own = joinedBy.find(&peer);
    if (own == joinedBy.end()) return;
    const std::vector<std::string> joined = own->second;  // Leave changes it.
    for (const std::string& id : joined) Leave(id, peer);
}

bool Matches::IsMember(const std::string& matchId, const Peer& peer) const {
    return Contains(MembersOf(matchId), peer);
}

std::size_t Matches::CountJoined(const Peer& peer) const {
    const auto found = joinedBy.find(&peer);
    return found == joinedBy.end() ? 0 : found->second.size();
}

void Matches::Relay(const std::string& matchId, const Peer& sender, const Json& message) const {
    const Members& members = MembersOf(matchId);
    if (!Contains(members, sender)) return;

    const auto opCode = message.value("op_code", std::int64_t{0});
    for (const Peer* member : members) {
        if (member == &sender || !IsAddressee(*member, Member(message, "presences"))) continue;
        Json data;
        data["match_id"] = matchId;
        data["presence"] = sender.presence;
        if (opCode != 0) data["op_code"] = std::to_string(opCode);
        data["data"] = Member(message, "data");
        data["reliable"] = Member(message, "reliable");
        member->Send("match_data", std::move(data));
    }
}

void Matches::Announce(const std::string& matchId, const char* change, const Peer& peer) const {
    for (const Peer* member : MembersOf(matchId)) {
        member->Send("match_presence_event", {{"match_id", matchId}, {change, Json::array({peer.presence})}});
    }
}

}  // namespace Server
