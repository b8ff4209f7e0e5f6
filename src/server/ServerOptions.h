#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Server {

// Time since 1970-01-01 UTC. Called from the server's own threads.
using Clock = std::function<std::chrono::milliseconds()>;

// At most `count` in any `window`, for each address or account.
struct RateLimit {
    int count;
    std::chrono::seconds window;
};

// What one client may ask for before it is refused for a while. Several players behind one address stay far within
// them; a flood does not, and is answered at once with the real services' refusal.
struct ServerLimits {
    // Wrong passwords given for one e-mail, and checks still under way; then even the right one waits.
    RateLimit failedPasswordsPerEmail{10, std::chrono::minutes(15)};
    // Every cloud sign-in and sign-up: each password check costs a core a fifth of a second.
    RateLimit cloudSignInsPerAddress{60, std::chrono::minutes(1)};
    RateLimit anonymousAccountsPerAddress{100, std::chrono::hours(1)};
    // Custom, device and Facebook sign-ins to the game server, and socket upgrades.
    RateLimit gameSignInsPerAddress{120, std::chrono::minutes(1)};
    RateLimit socketsPerAddress{120, std::chrono::minutes(1)};

    // For measuring the server itself under load from one address.
    static ServerLimits None() {
        constexpr RateLimit NONE{INT_MAX, std::chrono::seconds(1)};
        return {NONE, NONE, NONE, NONE, NONE};
    }
};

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

    ServerLimits limits;

    // PBKDF2 rounds of a new password hash; by default those that `isDisposable` implies.
    std::optional<int> passwordIterations;
};

}  // namespace Server
