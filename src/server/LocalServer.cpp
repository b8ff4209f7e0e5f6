/*
 * Builds the services and puts them behind one HTTP server, which hands requests to Route and
 * socket upgrades to AcceptSocket. Route offers a request to the cloud services in turn, and what
 * they all decline goes to the game server's accounts. Requests, sockets and the calls to Advance
 * belong to different threads, so the members are grouped by the thread that uses them, and
 * Advance passes its work to the socket thread. A damaged record met on the way becomes a refusal
 * in the form of the service concerned.
 */
#include "server/LocalServer.h"

#include <cstdio>

#include "server/cloud/AuthService.h"
#include "server/cloud/CloudError.h"
#include "server/cloud/DatabaseService.h"
#include "server/cloud/MoreGamesService.h"
#include "server/cloud/RemoteConfigService.h"
#include "server/common/Metronome.h"
#include "server/common/ServerFolder.h"
#include "server/common/SigningKeys.h"
#include "server/common/SlidingWindow.h"
#include "server/game/AccountService.h"
#include "server/game/RealtimeService.h"
#include "server/http/HttpServer.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

constexpr const char* DATABASE_FILE = "server.sqlite";
constexpr auto KEEP_ALIVE_CHECK_INTERVAL = 1s;
// How often the timer looks for due work: with a matchmaker interval of 1000 ms, a round can start
// some 50 ms late.
constexpr auto REAL_TIMER_PERIOD = 50ms;
constexpr int PASSWORD_ITERATIONS = 600'000;  // OWASP's figure for PBKDF2 with SHA-256
constexpr int DISPOSABLE_PASSWORD_ITERATIONS = 10;

std::string Holdings(const Database& database, CloudAccounts& cloud, PlayerAccounts& players) {
    return std::to_string(cloud.Count()) + " cloud accounts and " + std::to_string(players.Count()) +
           " game-server accounts in " + (database.isNew() ? "the new " : "") + database.path().string();
}

// Each service's answer to a request that met a damaged record: a fault of the server in its own protocol.
HttpResponse CloudRefusal() {
    return CloudError("Internal error encountered.", 500);
}
HttpResponse RecordsRefusal() {
    return {500, ToText({{"error", "Internal error"}})};
}
HttpResponse GameServerRefusal() {
    return {500, ToText({{"code", 13}, {"message", "Internal error"}})};
}

// The details of the damage go to the log only; the client gets the service's general refusal.
HttpResponse Refuse(const HttpRequest& request, const DamagedRecord& damage, HttpResponse (*refusal)()) {
    std::fprintf(stderr, "[Server] Refused %s %s: %s\n", request.method.c_str(), request.path.c_str(), damage.what());
    return refusal();
}

// Runs a service, and the rest of its work if it has some, refusing the request wherever a damaged record is met.
template <class Service>
std::optional<HttpReply> Guarded(const HttpRequest& request, HttpResponse (*refusal)(), Service&& service) {
    std::optional<HttpReply> reply;
    try {
        reply = service();
    } catch (const DamagedRecord& damage) {
        return Refuse(request, damage, refusal);
    }
    // An empty reply means that the service declined the request, and a finished response needs
    // nothing more. Only slow work goes on after the try block above has been left, so it needs a
    // guard of its own.
    auto* slow = reply ? std::get_if<SlowWork>(&*reply) : nullptr;
    if (!slow) return reply;
    // Both steps run after this call has returned, so they hold a copy of the request, not the
    // reference.
    return SlowWork([request, refusal, work = std::move(*slow)]() -> Continuation {
        Continuation rest = work();
        return [request, refusal, rest = std::move(rest)] {
            try {
                return rest();
            } catch (const DamagedRecord& damage) {
                return Refuse(request, damage, refusal);
            }
        };
    });
}

// The epoch is that of the given clock. A steady clock's is unspecified, so its readings serve for
// intervals and not for dates.
template <class SystemClock>
std::chrono::milliseconds Read() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::now().time_since_epoch());
}

}  // namespace

// Members are built in the order of their declaration, and many take references to earlier ones:
// the keys need the database, the tokens need the keys, and sign-in needs the tokens. Moving a
// declaration can hand a constructor an object that doesn't exist yet. Destruction runs the other
// way round.
class LocalServer::Services {
public:
    // A clock from the options serves both purposes. Otherwise dates come from the system clock
    // and intervals from the steady one, so that resetting the machine's time neither stretches
    // nor shortens a rate limit.
    explicit Services(const ServerOptions& options)
        : wallClock(options.clock ? options.clock : Read<std::chrono::system_clock>),
          intervalClock(options.clock ? options.clock : Read<std::chrono::steady_clock>),
          folder(options.dataDir),
          database(folder.path() / DATABASE_FILE, !options.isDisposable, options.isStopping),
          keys(database),
          accountIds(options.idSeed),
          cloudTokens(keys, wallClock),
          gameTokens(keys, wallClock),
          cloudAccounts(database, accountIds),
          auth(cloudAccounts, cloudTokens, wallClock,
               options.passwordIterations.value_or(options.isDisposable ? DISPOSABLE_PASSWORD_ITERATIONS
                                                                        : PASSWORD_ITERATIONS),
               options.limits, intervalClock),
          records(database, cloudTokens, options.limits.cloudReadsPerAddress, options.limits.cloudWritesPerAddress,
                  intervalClock),
          remoteConfig(options.dataDir / "remote-config.json", keys, wallClock),
          moreGames(options.dataDir / "more-games.json"),
          players(database, accountIds, wallClock),
          heldAtStart(Holdings(database, cloudAccounts, players)),
          accounts(players, gameTokens, options.gameServerKey, options.limits.gameSignInsPerAddress, intervalClock),
          realtime(gameTokens, accountIds.Fork(), intervalClock, options.limits.matchesPerSocket),
          sockets(options.limits.socketsPerAddress, intervalClock),
          matchmakerTicks(options.matchmakerInterval, intervalClock()),
          keepAliveTicks(KEEP_ALIVE_CHECK_INTERVAL, intervalClock()),
          http(options.host, options.port, std::bind_front(&Services::Route, this),
               std::bind_front(&Services::AcceptSocket, this), options.limits) {
        // Started in the body, when all that Advance uses has been built.
        if (!options.clock) http.Repeat(REAL_TIMER_PERIOD, [this] { Advance(); });
    }

    bool Advance() {
        const auto now = intervalClock();
        // Both metronomes are asked before either answer is used, so that one being due never
        // leaves the other unasked.
        const bool isMatchmakerDue = matchmakerTicks.Strikes(now);
        const bool isKeepAliveDue = keepAliveTicks.Strikes(now);
        // Without an open socket there is nobody to match or to ping, so the result is false even
        // when something was due.
        if (!(isMatchmakerDue || isKeepAliveDue) || http.traffic().sockets == 0) return false;

        // The lambda refers to locals of this call, so it must have finished before Advance
        // returns.
        http.RunOnSocketThread([&] {
            if (isKeepAliveDue) realtime.KeepAlive();
            if (isMatchmakerDue) realtime.RunMatchmaker();
        });
        return true;
    }

    const HttpServer& server() const { return http; }
    const std::string& holdings() const { return heldAtStart; }

private:
    // The order matters: the accounts service answers whatever it is given, so it has to come
    // last, while the others return nothing for a path that isn't theirs.
    HttpReply Route(const HttpRequest& request) {
        if (auto reply = Guarded(request, CloudRefusal, [&] { return auth.Handle(request); })) return *reply;
        if (auto reply = Guarded(request, RecordsRefusal, [&] { return records.Handle(request); })) return *reply;
        if (auto response = remoteConfig.Handle(request)) return *response;
        if (auto response = moreGames.Handle(request)) return *response;
        return *Guarded(request, GameServerRefusal, [&] { return std::optional<HttpReply>(accounts.Handle(request)); });
    }

    std::unique_ptr<SocketListener> AcceptSocket(const HttpRequest& request, Socket& socket) {
        // Counted before the upgrade is looked at, so that those which Accept turns down use up
        // the address's share too. The refusal is thrown because the return value has room only
        // for a listener.
        if (!sockets.Take(request.peer)) {
            throw HttpResponse{429, "Too many sockets from this address, try again later\n",
                               "text/plain; charset=utf-8"};
        }
        return realtime.Accept(request, socket);
    }

    Clock wallClock;
    Clock intervalClock;

    ServerFolder folder;  // First, so that nothing touches the folder before it is held.

    // The request thread's.
    Database database;
    SigningKeys keys;
    // Matches draw their ids on the socket thread, so the realtime service gets a fork instead of
    // a reference to this.
    IdSource accountIds;
    CloudTokens cloudTokens;
    GameTokens gameTokens;  // Never changes, so the socket thread reads it too.
    CloudAccounts cloudAccounts;
    AuthService auth;
    DatabaseService records;
    RemoteConfigService remoteConfig;
    MoreGamesService moreGames;
    PlayerAccounts players;
    // Made before the HTTP server exists, so no request has changed the counts yet. As a finished
    // text it can be read from other threads without touching the database.
    std::string heldAtStart;
    AccountService accounts;

    // The socket thread's.
    RealtimeService realtime;
    SlidingWindow sockets;  // Upgrades by address.

    // The caller of Advance's.
    Metronome matchmakerTicks;
    Metronome keepAliveTicks;

    HttpServer http;  // Last, so that its threads stop before anything that they use is gone.
};

// Each service makes the tables that it needs at the start, and finds there what damage the integrity check missed.
LocalServer::LocalServer(ServerOptions options) try : services(std::make_unique<Services>(options)) {
} catch (const DamagedRecord& damage) {
    // The parameter can still be read in a constructor's own handlers, though the members are
    // gone. The absolute path names the file whatever the working directory is.
    throw Database::Unusable(std::filesystem::absolute(options.dataDir) / DATABASE_FILE, damage);
} catch (const DatabaseFailure& failure) {
    const std::filesystem::path file = std::filesystem::absolute(options.dataDir) / DATABASE_FILE;
    throw std::runtime_error("Can't open " + file.string() + ": " + failure.what());
}

// Defined here, where Services is complete, as the unique_ptr needs to delete it.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::url() const {
    return services->server().url();
}

const std::string& LocalServer::holdings() const {
    return services->holdings();
}

bool LocalServer::Advance() {
    return services->Advance();
}

SocketTraffic LocalServer::traffic() const {
    return services->server().traffic();
}

}  // namespace Server
