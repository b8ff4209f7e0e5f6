// 200 matches on one minigolf-server, each player sending 10 messages a second through the game's own client, while a
// player signs in to the game server and reads their cloud copy every 50 ms; then all of it again under a flood of 80
// wrong-password sign-ins at a time from one address.
// Wanted: none lost, a p99 under 2 ms from sender to receiver, and a server on under half a core and 50 MB; under the
// flood, sign-ins and reads answered in milliseconds, far within the game's 10 s.
#include <benchmark/benchmark.h>

#include <deque>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/scene/Runtime.h"
#include "platform/gameserver/Socket.h"
#include "platform/net/Lockstep.h"
#include "platform/net/ServiceSettings.h"
#include "support/Program.h"
#include "support/SignInFlood.h"
#include "support/TempFolder.h"
#include "support/Usage.h"

namespace {

using namespace Platform::GameServer;
using namespace std::chrono_literals;
using Platform::Result;
using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int PLAYERS = 400;
constexpr int MESSAGES_PER_SECOND = 10;
constexpr int SECONDS = 5;
constexpr int MESSAGE_BYTES = 160;  // about a ball's position
constexpr int FLOOD = 80;
// The benchmark's players all sign in from one address, far beyond what the server lets one household do.
constexpr const char* GAME_SIGN_INS_PER_MINUTE = "100000";
constexpr const char* CONNECTIONS_PER_ADDRESS = "100000";

// Delivers answers as they come, not once a frame, until the condition holds or the time is up.
bool PumpUntil(
    Steady::time_point deadline, const std::function<bool()>& condition = [] { return false; }) {
    for (;; std::this_thread::sleep_for(20us)) {
        Engine::MainThread::Queue()->Drain();
        if (condition()) return true;
        if (Steady::now() >= deadline) return false;
    }
}

class Player {
public:
    Player(const std::shared_ptr<Client>& client, int number, std::vector<double>& delays)
        : socket(client,
                 {.onConnected =
                      [this] {
                          socket.AddMatchmaker({"*", 2, 2}, [](const auto&) {});
                      },
                  .onMatched = [this](const Matched& matched) { Join(matched); },
                  .onMatchState =
                      [&delays](const MatchState& state) { delays.push_back(Now() - std::stod(state.data)); }}) {
        client->AuthenticateCustom("player-" + std::to_string(number), {}, [this](const Result<SessionPtr>& session) {
            if (session) socket.Connect(*session, {});
        });
    }

    bool IsInMatch() const { return !matchId.empty(); }
    void Send() { socket.SendMatchState(matchId, 2, fmt::format("{:<{}.4f}", Now(), MESSAGE_BYTES)); }

private:
    static double Now() { return Milliseconds(Steady::now().time_since_epoch()).count(); }

    void Join(const Matched& matched) {
        socket.JoinMatch(matched, [this](const Result<Match>& match) { matchId = match ? match->match_id : ""; });
    }

    Socket socket;
    std::string matchId;
};

void Measure(benchmark::State& state, Testing::Program& server, bool isFlooded) {
    const std::string greeting = server.ReadLine();
    const std::string url = greeting.substr(greeting.rfind(' ') + 1);
    const std::string key = Platform::GameServerSettings::Load().key;
    const auto client = std::make_shared<Client>(url, key);
    std::vector<double> delays;
    std::deque<Player> players;
    for (int i = 0; i < PLAYERS; ++i) {
        players.emplace_back(client, i, delays);
        PumpUntil(Steady::now() + 2ms);
    }
    if (!PumpUntil(Steady::now() + 30s, [&] { return std::ranges::all_of(players, &Player::IsInMatch); })) {
        return state.SkipWithError("Not every player got into a match");
    }

    std::optional<Bench::SignInFlood> flood;
    if (isFlooded) flood.emplace(url, FLOOD);
    Bench::ServiceProbe probe(url, key);
    constexpr int MESSAGES = PLAYERS * MESSAGES_PER_SECOND * SECONDS;
    const double cpuBefore = Bench::CpuSeconds(server.id());
    for (auto _ : state) {
        const auto start = Steady::now();
        for (int i = 0; i < MESSAGES; ++i) {
            PumpUntil(start + Steady::duration(1s) * SECONDS * i / MESSAGES);
            players[i % PLAYERS].Send();
        }
        PumpUntil(Steady::now() + 2s, [&] { return delays.size() == MESSAGES; });
    }
    probe.Stop();
    if (flood) flood->Stop();
    if (delays.empty()) return state.SkipWithError("Nothing was relayed");

    std::ranges::sort(delays);
    state.counters["lost"] = static_cast<double>(MESSAGES - std::ssize(delays));
    state.counters["p50_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["server_cores"] = (Bench::CpuSeconds(server.id()) - cpuBefore) / SECONDS;
    state.counters["server_MB"] = Bench::PeakMegabytes(server.id());
    state.counters["sign_in_p50_ms"] = probe.signIns().median();
    state.counters["sign_in_p99_ms"] = probe.signIns().Percentile(99);
    state.counters["read_p50_ms"] = probe.reads().median();
    state.counters["read_p99_ms"] = probe.reads().Percentile(99);
    if (!flood) return;
    state.counters["flood_checked"] = flood->checked();
    state.counters["flood_refused"] = flood->refused();
}

void RelayTwoHundredMatches(benchmark::State& state, bool isFlooded) {
    const Testing::TempFolder folder;
    {
        // In a process of its own, so that its time and memory are measured apart from the clients'.
        Testing::Program server("minigolf-server",
                                {"--listen", "127.0.0.1:0", "--data-dir", folder.path(), "--game-sign-ins-per-minute",
                                 GAME_SIGN_INS_PER_MINUTE, "--connections-per-address", CONNECTIONS_PER_ADDRESS},
                                folder.path() / "log");
        const Engine::Runtime runtime({.dataFolder = folder.path(), .isSimulated = true});  // no sound device
        Platform::Lockstep::SetEnabled(false);
        Measure(state, server, isFlooded);
    }
}
BENCHMARK_CAPTURE(RelayTwoHundredMatches, quiet, false)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RelayTwoHundredMatches, flooded, true)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
