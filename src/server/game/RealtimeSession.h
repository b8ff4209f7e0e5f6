#pragma once

#include "server/game/Envelope.h"
#include "server/game/RealtimeService.h"

namespace Server {

// Answers one socket's requests. When the socket ends, its tickets are withdrawn and it leaves its matches.
class RealtimeSession final : public SocketListener {
public:
    RealtimeSession(RealtimeService& service, Peer peer);
    ~RealtimeSession() override;

    void OnMessage(std::string_view text) override;
    void OnPong() override;
    void KeepAlive(std::chrono::milliseconds now);

private:
    void Handle(const Envelope& request);
    void AddTicket(const Envelope& request);
    void RemoveTicket(const Envelope& request);
    void CreateMatch(const Envelope& request);
    void JoinMatch(const Envelope& request);
    void LeaveMatch(const Envelope& request);

    void RequireRoomForMatch() const;
    std::string MatchToJoin(const Json& message) const;
    void Reply(const Envelope& request, Json reply = Json::object()) const;

    RealtimeService& service;
    Peer peer;
    std::chrono::milliseconds lastSignOfLife;
    std::optional<std::chrono::milliseconds> unansweredPing;
    std::uint64_t messageCount = 0;
};

}  // namespace Server
