#include "server/game/RealtimeService.h"

#include "server/game/RealtimeSession.h"

namespace Server {
namespace {

Json Describe(const Ticket& ticket) {
    return WithoutZeros({{"presence", ticket.owner->presence},
                         {"string_properties", ticket.properties.strings},
                         {"numeric_properties", ticket.properties.numbers}});
}

}  // namespace

RealtimeService::RealtimeService(const GameTokens& tokens, IdSource ids, Clock clock, int matchesPerSocket)
    : tokens(tokens), ids(std::move(ids)), clock(std::move(clock)), matchesPerSocket(matchesPerSocket) {}

std::unique_ptr<SocketListener> RealtimeService::Accept(const HttpRequest& request, Socket& socket) {
    const auto claims = tokens.access.Verify(request.query.Get("token"));
    if (request.path != "/ws" || !claims) return nullptr;
    Json presence = {{"user_id", claims->at("uid")}, {"session_id", ids.Uuid()}, {"username", claims->at("usn")}};
    return std::make_unique<RealtimeSession>(*this, Peer{socket, std::move(presence)});
}

void RealtimeService::RunMatchmaker() {
    for (const std::vector<Ticket>& group : matchmaker.Tick()) {
        const std::string token = tokens.match.Issue({{"mid", NewMatchId()}});
        Json users;
        for (const Ticket& ticket : group) users.push_back(Describe(ticket));
        for (const Ticket& ticket : group) {
            ticket.owner->Send("matchmaker_matched",
                               {{"ticket", ticket.id}, {"token", token}, {"users", users}, {"self", Describe(ticket)}});
        }
    }
}

void RealtimeService::KeepAlive() {
    const auto now = clock();
    for (RealtimeSession* session : sessions) session->KeepAlive(now);
}

}  // namespace Server
