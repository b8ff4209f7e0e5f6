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
    // Reads and writes of cloud copies, each counting once more for every kilobyte that it carries: a megabyte's
    // holds the request thread for some milliseconds, and a few a minute reach the limit. A game writes each change of
    // its record on its own, some twenty at a level's end, and a run that plays every level in seconds writes
    // thousands, most of them small; it reads its record of some kilobytes when it signs in.
    RateLimit cloudReadsPerAddress{6000, std::chrono::minutes(1)};
    RateLimit cloudWritesPerAddress{6000, std::chrono::minutes(1)};

    // Open connections, sockets included: far more than the players of a LAN party behind one address hold.
    int connectionsPerAddress = 256;
    // All open connections together; 0 keeps them below the process's descriptor limit, less what the server needs
    // for itself. Never more than that limit allows.
    int connections = 0;
    // Bytes of requests read and not yet answered, a head as it comes and a body whole once its head is read: enough
    // for several of the largest cloud writes at once from each address, and for several addresses together.
    std::int64_t requestBytesPerAddress = 16 * 1024 * 1024;
    std::int64_t requestBytes = 64 * 1024 * 1024;
    // From a connection's opening or its last answer to the end of the next request's head; an idle connection is
    // then closed, as a web server's keep-alive time does.
    std::chrono::seconds headTime{5};
    // For the whole of a body, a request's or an answer's: the largest, a megabyte, at a slow phone's 300 kbit/s.
    std::chrono::seconds bodyTime{30};
    // Matches that one socket is in at once, joined or made: the game plays one at a time, and a rejoin may overlap a
    // leave.
    int matchesPerSocket = 4;

    // For measuring the server itself under load from one address.
    static ServerLimits None() {
        constexpr RateLimit NONE{INT_MAX, std::chrono::seconds(1)};
        ServerLimits none{NONE, NONE, NONE, NONE, NONE, NONE, NONE};
        none.connectionsPerAddress = INT_MAX;
        none.requestBytesPerAddress = none.requestBytes = INT64_MAX;
        none.matchesPerSocket = INT_MAX;
        return none;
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

    // Asked now and then during the start's check of the database, which reads all of it: true stops the start.
    std::function<bool()> isStopping;
};

}  // namespace Server
