#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "drive/Driver.h"
#include "engine/render/gpu/Gpu.h"

// A frame of a level at 540x960. The real time is the whole frame; the CPU time is the main thread's share, which
// with a software rasteriser includes its vertex work. LP_NUM_THREADS sets how many threads that rasteriser uses.
namespace {

using namespace Engine;

constexpr int WARM_UP_FRAMES = 30;

class LevelInPlay {
public:
    explicit LevelInPlay(int64_t number) {
        Golf::App::Options options;
        options.runtime = {.dataFolder = folder, .seed = 1, .isSimulated = true};
        std::filesystem::remove_all(folder);
        driver.emplace(options);
        Run(R"({"do":"until","control":"PanelLoading.OnClickGuest"})");
        Run(R"({"do":"tap","control":"PanelLoading.OnClickGuest"})");
        Run(R"({"do":"until","scene":2})");
        Run(fmt::format(R"({{"do":"level","number":{}}})", number));
        Run(R"({"do":"until","control":"WindowPlayLevel.OnPressPlay"})");
        Run(R"({"do":"tap","control":"WindowPlayLevel.OnPressPlay"})");
        Run(R"({"do":"until","state":"Aiming"})");
        driver->Step(3);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) DrawnFrame();
    }

    ~LevelInPlay() {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    // Gives the number of draw calls.
    int DrawnFrame() {
        driver->Frame();
        driver->graphics().DrawFrame();
        Gpu::Finish();
        return driver->graphics().drawCalls();
    }

private:
    void Run(const std::string& command) {
        const Json answer = driver->Execute(Json::Parse(command));
        if (!answer["ok"].AsBool()) throw std::runtime_error(command + ": " + answer["error"].AsString());
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "minigolf-frame-bench";
    std::optional<Drive::Driver> driver;
};

void LevelFrame(benchmark::State& state) {
    LevelInPlay level(state.range(0));
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto _ : state) state.counters["draw calls"] = level.DrawnFrame();
    state.counters["CPU ms, all threads"] = {1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC,
                                             benchmark::Counter::kAvgIterations};
}

BENCHMARK(LevelFrame)->Arg(3)->Arg(5)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
