// 200 matches on one minigolf-server, each player sending 10 messages a second through the game's own client.
// Wanted: none lost, a p99 under 2 ms from sender to receiver, and a server on under half a core and 50 MB.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Assets.h"
#include "platform/gameserver/Socket.h"
#include "platform/net/Lockstep.h"
#include "platform/net/ServiceSettings.h"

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

// In a process of its own, so that its time and memory are measured apart from the clients'.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataFolder) {
        const std::string program = Engine::Assets::ProgramFolder() / "../bin/minigolf-server";
        const char* arguments[] = {program.c_str(), "--listen",         "127.0.0.1:0",
                                   "--data-dir",    dataFolder.c_str(), nullptr};
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (error != 0) throw std::runtime_error("Cannot start " + program);

        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        url = line.substr(line.rfind(' ') + 1);
    }

    ~ServerProcess() {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }

    double CpuSeconds() const {
        clockid_t clock = 0;
        timespec used{};
        clock_getcpuclockid(id, &clock);
        clock_gettime(clock, &used);
        return used.tv_sec + used.tv_nsec * 1e-9;
    }

    double PeakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        double kilobytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmHWM:") status >> kilobytes;
        }
        return kilobytes / 1024;
    }

    std::string url;

private:
    pid_t id = 0;
};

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

void Measure(benchmark::State& state, const ServerProcess& server) {
    const auto client = std::make_shared<Client>(server.url, Platform::GameServerSettings::Load().key);
    std::vector<double> delays;
    std::deque<Player> players;
    for (int i = 0; i < PLAYERS; ++i) {
        players.emplace_back(client, i, delays);
        PumpUntil(Steady::now() + 2ms);
    }
    if (!PumpUntil(Steady::now() + 30s, [&] { return std::ranges::all_of(players, &Player::IsInMatch); })) {
        return state.SkipWithError("Not every player got into a match");
    }

    constexpr int MESSAGES = PLAYERS * MESSAGES_PER_SECOND * SECONDS;
    const double cpuBefore = server.CpuSeconds();
    for (auto _ : state) {
        const auto start = Steady::now();
        for (int i = 0; i < MESSAGES; ++i) {
            PumpUntil(start + Steady::duration(1s) * SECONDS * i / MESSAGES);
            players[i % PLAYERS].Send();
        }
        PumpUntil(Steady::now() + 2s, [&] { return delays.size() == MESSAGES; });
    }
    if (delays.empty()) return state.SkipWithError("Nothing was relayed");

    std::ranges::sort(delays);
    state.counters["lost"] = static_cast<double>(MESSAGES - std::ssize(delays));
    state.counters["p50_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["server_cores"] = (server.CpuSeconds() - cpuBefore) / SECONDS;
    state.counters["server_MB"] = server.PeakMegabytes();
}

void RelayTwoHundredMatches(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("minigolf-relay-" + std::to_string(getpid()));
    {
        const ServerProcess server(folder);
        const Engine::Runtime runtime({.dataFolder = folder, .isSimulated = true});  // no sound device
        Platform::Lockstep::SetEnabled(false);
        Measure(state, server);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(RelayTwoHundredMatches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
