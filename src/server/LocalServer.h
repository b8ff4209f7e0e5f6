#pragma once

#include <memory>
#include <string>

#include "server/ServerOptions.h"
#include "server/SocketTraffic.h"

namespace Server {

// Every service that the game talks to, on one port: cloud sign-in, database and remote settings, the more-games
// list and the game server. It serves from construction to destruction, on threads of its own: one for the sockets,
// so that a slow disk never holds up a match, one for requests, and two for password checks, so that a flood of them
// holds up no other request.
class LocalServer {
public:
    // Throws std::exception when the address or the data folder cannot be used.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    // "http://HOST:PORT"
    const std::string& url() const;
    // What the database held at the start, so that an emptied one is seen at once: "40 cloud accounts and 38
    // game-server accounts in /…/server.sqlite".
    const std::string& holdings() const;

    // With ServerOptions::clock: runs the matchmaker and the keep-alive if they are due, and returns when they have
    // run (true), or at once (false). Meant to be called every frame.
    bool Advance();

    SocketTraffic traffic() const;

private:
    class Services;
    std::unique_ptr<Services> services;
};

}  // namespace Server
