// A player signs in to the game server and reads their cloud copy every 50 ms, on a quiet minigolf-server and on one
// held by another address on the LAN: 10,000 idle connections, or 1,500 cloud writes of a megabyte that each lack
// their last byte, every one opened again as soon as the server refuses or closes it.
// Wanted: the player answered in milliseconds, far within the game's 10 s, and the server's memory bounded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "platform/net/ServiceSettings.h"
#include "support/Hoard.h"
#include "support/Program.h"
#include "support/SignInFlood.h"
#include "support/TempFolder.h"
#include "support/Usage.h"

namespace {

using namespace std::chrono_literals;

constexpr auto SECONDS = 10s;
constexpr const char* HOARDER = "127.0.0.2";
constexpr int IDLE_CONNECTIONS = 10'000;
constexpr int HELD_BODIES = 1'500;
constexpr int BODY_BYTES = 1024 * 1024;

enum class Load { Quiet, IdleConnections, HeldBodies };

std::string HeldBody() {
    return "PUT /db/users/x.json HTTP/1.1\r\nHost: bench\r\nContent-Length: " + std::to_string(BODY_BYTES) +
           "\r\n\r\n" + std::string(BODY_BYTES - 1, ' ');
}

int OpenDescriptors(pid_t process) {
    const auto entries = std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

void HoldServer(benchmark::State& state, Load load) {
    const Testing::TempFolder folder;
    // In a process of its own, so that its memory is measured apart from the clients'; with its default limits.
    Testing::Program server("minigolf-server", {"--listen", "127.0.0.1:0", "--data-dir", folder.path()},
                            folder.path() / "log");
    const std::string greeting = server.ReadLine();
    const std::string url = greeting.substr(greeting.rfind(' ') + 1);

    std::optional<Bench::Hoard> hoard;
    if (load == Load::IdleConnections) hoard.emplace(url, HOARDER, IDLE_CONNECTIONS);
    if (load == Load::HeldBodies) hoard.emplace(url, HOARDER, HELD_BODIES, HeldBody());
    std::this_thread::sleep_for(1s);  // for the hoard to reach the server's limits
    int mostDescriptors = 0;
    Bench::ServiceProbe probe(url, Platform::GameServerSettings::Load().key);
    for (auto _ : state) {
        for (const auto end = std::chrono::steady_clock::now() + SECONDS; std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(100ms);
            mostDescriptors = std::max(mostDescriptors, OpenDescriptors(server.id()));
        }
    }
    probe.Stop();
    state.counters["server_MB"] = Bench::ResidentMegabytes(server.id());
    state.counters["server_MB_peak"] = Bench::PeakMegabytes(server.id());
    state.counters["server_descriptors_max"] = mostDescriptors;
    state.counters["sign_in_p50_ms"] = probe.signIns().median();
    state.counters["sign_in_p99_ms"] = probe.signIns().Percentile(99);
    state.counters["read_p50_ms"] = probe.reads().median();
    state.counters["read_p99_ms"] = probe.reads().Percentile(99);
    if (!hoard) return;
    hoard->Stop();
    state.counters["hoard_openings"] = hoard->opened();
}
BENCHMARK_CAPTURE(HoldServer, quiet, Load::Quiet)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HoldServer, idle_connections, Load::IdleConnections)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HoldServer, held_bodies, Load::HeldBodies)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
