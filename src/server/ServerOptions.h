#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Server {

// Time since 1970-01-01 UTC. Called from the server's own threads.
using Clock = std::function<std::chrono::milliseconds()>;

struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0 picks a free one.

    // Holds the SQLite file, and the two files that the operator may add: remote-config.json and more-games.json.
    std::filesystem::path dataDir;

    // What a client must present to sign in to the game server.
    std::string gameServerKey;

    std::chrono::milliseconds matchmakerInterval{1000};

    // Replaces the real clock. The server then keeps no timer: its owner calls LocalServer::Advance.
    Clock clock;

    // Makes the ids of users, tickets and matches repeat from run to run. Keys and salts never do.
    std::optional<std::uint64_t> idSeed;

    // For data that a test throws away: passwords get a cheap hash and no write waits for the disk.
    bool isDisposable = false;
};

}  // namespace Server
