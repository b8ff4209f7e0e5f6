#pragma once

#include "server/common/IdSource.h"
#include "server/game/GameTokens.h"
#include "server/game/Matches.h"
#include "server/game/Matchmaker.h"

namespace Server {

class RealtimeSession;

// The game server's socket side, as Nakama has it: the matchmaker and relayed matches. For the socket thread only.
class RealtimeService {
public:
    // A socket may be in `matchesPerSocket` matches at once.
    RealtimeService(const GameTokens& tokens, IdSource ids, Clock clock, int matchesPerSocket);

    // A SocketAcceptor. The token is checked only here: an open socket outlives it.
    std::unique_ptr<SocketListener> Accept(const HttpRequest& request, Socket& socket);

    // One tick of the matchmaker.
    void RunMatchmaker();

    // Pings the sockets that have been silent, and closes those that did not answer.
    void KeepAlive();

private:
    friend class RealtimeSession;

    std::string NewMatchId() { return ids.Uuid() + '.'; }

    const GameTokens& tokens;
    IdSource ids;
    Clock clock;
    int matchesPerSocket;
    std::vector<RealtimeSession*> sessions;
    Matchmaker matchmaker;
    Matches matches;
};

}  // namespace Server
