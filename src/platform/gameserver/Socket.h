#pragma once

#include "engine/core/Event.h"
#include "platform/gameserver/Client.h"
#include "platform/net/WebSocket.h"

namespace Platform::GameServer {

inline constexpr const char* NOT_CONNECTED = "Not connected to the server";

// The realtime side of the game server: matchmaker and matches, over one connection. Events and answers come on the
// main thread in the order in which the server sent them, and none once the socket is destroyed. When the connection
// ends, the requests that are still unanswered fail.
class Socket : public Engine::Tracked {
public:
    // Any may be empty. A connection that opened ends in exactly one of onClosed and onError.
    struct Events {
        std::function<void()> onConnected;
        std::function<void()> onClosed;
        std::function<void(const std::string&)> onError;
        std::function<void(const Matched&)> onMatched;
        std::function<void(const PresenceEvent&)> onPresence;
        std::function<void(const MatchState&)> onMatchState;
    };

    static constexpr std::chrono::seconds CONNECT_TIMEOUT{30};

    Socket(std::shared_ptr<Client> client, Events events);

    // Once. The user does not appear online. Success shows in onConnected, a failure only in `onFailure`.
    void Connect(const SessionPtr& session, std::function<void(const Failure&)> onFailure);
    // Also gives up connecting. Always completes, after onClosed.
    void Close(std::function<void()> onDone);

    // Answers the ticket.
    void AddMatchmaker(const MatchmakerSearch& search, Callback<std::string> onDone);
    void RemoveMatchmaker(const std::string& ticket, Callback<Done> onDone);

    void CreateMatch(Callback<Match> onDone);
    void JoinMatch(const Matched& matched, Callback<Match> onDone);
    void JoinMatch(const std::string& matchId, Callback<Match> onDone);
    void LeaveMatch(const std::string& matchId, Callback<Done> onDone);

    // To every other member. The server never answers, so the result only tells whether it was sent.
    Result<Done> SendMatchState(const std::string& matchId, std::int64_t opCode, std::string_view bytes);

private:
    enum class State { Closed, Connecting, Open, Closing };

    void Open(const SessionPtr& session, bool isRetry);
    void OnMessage(const std::string& text);
    void OnEvent(const Engine::Json& envelope) const;
    void OnEnd(const SocketEnd& end);
    void FailToConnect(const Failure& failure);

    void Request(const char* type, Engine::Json message, Callback<Engine::Json> onDone);
    Result<Done> Send(const Engine::Json& envelope);

    std::shared_ptr<Client> client;
    Events events;
    State state = State::Closed;
    std::unique_ptr<WebSocket> connection;
    std::function<void(const Failure&)> onConnectFailure;
    Engine::Event<> onCloseDone;
    std::map<std::string, Callback<Engine::Json>> unanswered;  // by the "cid" that the answer repeats
    int requestCount = 0;
};

}  // namespace Platform::GameServer
