// The real program in a real window, with its sound mixed and its local server running. Needs a display and xdotool.
#include <cstdlib>
#include <thread>

#include "engine/storage/Assets.h"
#include "support/Once.h"
#include "support/Program.h"
#include "support/Samples.h"
#include "support/TempFolder.h"
#include "support/Usage.h"

namespace {

using namespace Bench;
using namespace std::chrono_literals;

constexpr int LAUNCHES = 7;
constexpr double LONGEST_LAUNCH = 20;
constexpr auto SETTLE = 3s;
constexpr auto WATCH = 2s;

// Returns from its constructor once the first frame has been shown.
class RealGame {
public:
    RealGame() {
        setenv("LD_PRELOAD", (Engine::Assets::ProgramFolder() / "libFrameProbe.so").c_str(), 1);
        const double start = WallSeconds();
        program.emplace("minigolf", std::vector<std::string>{"--data-dir", folder.path()}, folder.path() / "stderr");
        unsetenv("LD_PRELOAD");
        while (frames().empty()) {
            if (WallSeconds() - start > LONGEST_LAUNCH) throw std::runtime_error("The game shows no frame");
            std::this_thread::sleep_for(50ms);
        }
        launchSeconds = std::stod(frames().front()) - start;
    }

    double launchSeconds = 0;

    pid_t id() const { return program->id(); }

    void Operate(std::string_view action) const {
        const std::string command = fmt::format("xdotool search --all --pid {} --name . {}", id(), action);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
    }

    void Watch(benchmark::State& state, const std::string& name) const {
        const std::size_t framesBefore = frames().size();
        const double cpuBefore = CpuSeconds(id());
        std::this_thread::sleep_for(WATCH);
        state.counters[name + "_fps"] = static_cast<double>(frames().size() - framesBefore) / WATCH.count();
        state.counters[name + "_cpu_percent"] = 100 * (CpuSeconds(id()) - cpuBefore) / WATCH.count();
    }

private:
    std::vector<std::string> frames() const { return program->Logged("presented at "); }

    Testing::TempFolder folder;
    std::optional<Testing::Program> program;
};

void Launch(benchmark::State& state) {
    Samples seconds;
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < LAUNCHES; ++i) seconds.Add(RealGame().launchSeconds);
    }
    state.counters = {{"first_frame_ms_median", 1000 * seconds.median()}, {"first_frame_ms_max", 1000 * seconds.max()}};
}

void Window(benchmark::State& state) {
    const RealGame game;
    for ([[maybe_unused]] auto _ : state) {
        std::this_thread::sleep_for(SETTLE);
        game.Watch(state, "title");
        game.Operate("mousemove --window %1 270 750 click 1");  // "Play as guest"
        std::this_thread::sleep_for(SETTLE);
        game.Watch(state, "level");
        game.Operate("windowunmap --sync");
        std::this_thread::sleep_for(500ms);
        game.Watch(state, "minimised");
    }
    state.counters["MB_peak"] = PeakMegabytes(game.id());
}

BENCHMARK(Launch)->Apply(Once);
BENCHMARK(Window)->Apply(Once);

}  // namespace
