#include "server/game/RealtimeSession.h"

namespace Server {
namespace {

using Code = RequestError::Code;

constexpr std::chrono::seconds PING_AFTER{15};
constexpr std::chrono::seconds PONG_WITHIN{10};
constexpr int MESSAGES_PER_SIGN_OF_LIFE = 20;
constexpr int MIN_PLAYERS = 2;

std::string CheckedMatchId(const Json& message) {
    std::string id = TextMember(message, "match_id");
    if (!id.ends_with('.') || !IsUuid(std::string_view(id).substr(0, id.size() - 1))) {
        throw RequestError{Code::BadInput, "Invalid match ID"};
    }
    return id;
}

}  // namespace

RealtimeSession::RealtimeSession(RealtimeService& service, Peer peer)
    : service(service), peer(std::move(peer)), lastSignOfLife(service.clock()) {
    service.sessions.push_back(this);
}

RealtimeSession::~RealtimeSession() {
    std::erase(service.sessions, this);
    service.matchmaker.RemoveAll(peer);
    service.matches.LeaveAll(peer);
}

void RealtimeSession::OnMessage(std::string_view text) {
    const auto request = Envelope::Parse(text);
    if (!request) return peer.socket.Close();
    if (++messageCount % MESSAGES_PER_SIGN_OF_LIFE == 0) OnPong();

    try {
        Handle(*request);
    } catch (const RequestError& error) {
        Reply(*request, {{"error", WithoutZeros({{"code", error.code}, {"message", error.message}})}});
    }
}

void RealtimeSession::OnPong() {
    lastSignOfLife = service.clock();
    unansweredPing.reset();
}

// The time to answer counts from the ping, so that a jump of the clock closes nobody unasked.
void RealtimeSession::KeepAlive(std::chrono::milliseconds now) {
    if (unansweredPing) {
        if (now - *unansweredPing >= PONG_WITHIN) peer.socket.Close();
    } else if (now - lastSignOfLife >= PING_AFTER) {
        unansweredPing = now;
        peer.socket.Ping();
    }
}

void RealtimeSession::Handle(const Envelope& request) {
    const std::string& type = request.type;
    if (type == "match_data_send") return service.matches.Relay(CheckedMatchId(request.message), peer, request.message);
    if (type == "matchmaker_add") return AddTicket(request);
    if (type == "matchmaker_remove") return RemoveTicket(request);
    if (type == "match_create") return CreateMatch(request);
    if (type == "match_join") return JoinMatch(request);
    if (type == "match_leave") return LeaveMatch(request);
    if (type == "ping") return Reply(request, {{"pong", Json::object()}});
}

void RealtimeSession::AddTicket(const Envelope& request) {
    const Json& message = request.message;
    const auto minCount = message.value("min_count", std::int64_t{0});
    const auto maxCount = message.value("max_count", std::int64_t{0});
    if (minCount < MIN_PLAYERS) throw RequestError{Code::BadInput, "Invalid minimum count, must be >= 2"};
    if (maxCount < minCount) throw RequestError{Code::BadInput, "Invalid maximum count, must be >= minimum count"};

    TicketProperties properties;
    properties.strings = message.value("string_properties", properties.strings);
    properties.numbers = message.value("numeric_properties", properties.numbers);
    const auto query = MatchQuery::Parse(TextMember(message, "query"));
    const std::string id = service.ids.Uuid();
    if (!query || !service.matchmaker.Add({id, &peer, *query, std::move(properties), static_cast<std::size_t>(minCount),
                                           static_cast<std::size_t>(maxCount)})) {
        throw RequestError{Code::Other, "Error adding to matchmaker"};
    }
    Reply(request, {{"matchmaker_ticket", {{"ticket", id}}}});
}

void RealtimeSession::RemoveTicket(const Envelope& request) {
    if (!service.matchmaker.Remove(peer, TextMember(request.message, "ticket"))) {
        throw RequestError{Code::BadInput, "Matchmaker ticket not found"};
    }
    Reply(request);
}

void RealtimeSession::CreateMatch(const Envelope& request) {
    RequireRoomForMatch();
    const std::string id = service.NewMatchId();
    Reply(request, {{"match", {{"match_id", id}, {"size", 1}, {"self", peer.presence}}}});
    service.matches.Join(id, peer);
}

void RealtimeSession::JoinMatch(const Envelope& request) {
    const std::string id = MatchToJoin(request.message);
    if (!service.matches.IsMember(id, peer)) RequireRoomForMatch();
    Json present = Json::array();
    for (const Peer* member : service.matches.MembersOf(id)) present.push_back(member->presence);
    Reply(request,
          {{"match",
            WithoutZeros(
                {{"match_id", id}, {"size", present.size()}, {"presences", present}, {"self", peer.presence}})}});
    service.matches.Join(id, peer);
}

void RealtimeSession::LeaveMatch(const Envelope& request) {
    service.matches.Leave(CheckedMatchId(request.message), peer);
    Reply(request);
}

// Each match that a socket is in costs the server memory for as long as it stays, so a socket holds only a few.
void RealtimeSession::RequireRoomForMatch() const {
    if (std::cmp_greater_equal(service.matches.CountJoined(peer), service.matchesPerSocket)) {
        throw RequestError{Code::Other, "Too many matches on this socket"};
    }
}

std::string RealtimeSession::MatchToJoin(const Json& message) const {
    if (message.contains("token")) {
        const auto claims = service.tokens.match.Verify(TextMember(message, "token"));
        if (!claims) throw RequestError{Code::BadInput, "Invalid match token"};
        return TextMember(*claims, "mid");
    }
    if (!message.contains("match_id")) throw RequestError{Code::BadInput, "No match ID or token found"};
    std::string id = CheckedMatchId(message);
    if (service.matches.MembersOf(id).empty()) throw RequestError{Code::MatchNotFound, "Match not found"};
    return id;
}

void RealtimeSession::Reply(const Envelope& request, Json reply) const {
    if (!request.cid.empty()) reply["cid"] = request.cid;
    peer.socket.Send(ToText(reply));
}

}  // namespace Server
