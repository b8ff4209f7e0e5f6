#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "drive/Driver.h"
#include "engine/render/gpu/Gpu.h"
#include "foundation/flow/GameFlow.h"
#include "ui/map/ScreenQuestMap.h"

// A frame of a level or of a menu at 540x960. The real time is the whole frame; the CPU time is the main thread's
// share, which with a software rasteriser includes its vertex work. LP_NUM_THREADS sets how many threads that
// rasteriser uses.
namespace {

using namespace Engine;

constexpr int WARM_UP_FRAMES = 30;

class Game {
public:
    Game() {
        Golf::App::Options options;
        options.runtime = {.dataFolder = folder, .seed = 1, .isSimulated = true};
        std::filesystem::remove_all(folder);
        driver.emplace(options);
        Run(R"({"do":"until","control":"PanelLoading.OnClickGuest"})");
        Run(R"({"do":"tap","control":"PanelLoading.OnClickGuest"})");
        Run(R"({"do":"until","scene":2})");
    }

    void PlayLevel(int64_t number) {
        Run(fmt::format(R"({{"do":"level","number":{}}})", number));
        Run(R"({"do":"until","control":"WindowPlayLevel.OnPressPlay"})");
        Run(R"({"do":"tap","control":"WindowPlayLevel.OnPressPlay"})");
        Run(R"({"do":"until","state":"Aiming"})");
        WarmUp();
    }

    void ShowMenu(Golf::UI::ScreenID screen) {
        Golf::Core::GameFlow::instance().LoadMainMenu(screen, false);
        Run(R"({"do":"until","scene":1})");
        WarmUp();
    }

    ~Game() {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    void UndrawnFrame() { driver->Frame(); }

    // Gives the number of draw calls.
    int DrawnFrame() {
        driver->Frame();
        driver->graphics().DrawFrame();
        Gpu::Finish();
        return driver->graphics().drawCalls();
    }

private:
    void WarmUp() {
        driver->Step(3);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) DrawnFrame();
    }

    void Run(const std::string& command) {
        const Json answer = driver->Execute(Json::Parse(command));
        if (!answer["ok"].AsBool()) throw std::runtime_error(command + ": " + answer["error"].AsString());
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "minigolf-frame-bench";
    std::optional<Drive::Driver> driver;
};

void MeasureFrames(benchmark::State& state, Game& game) {
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto _ : state) state.counters["draw calls"] = game.DrawnFrame();
    state.counters["CPU ms, all threads"] = {1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC,
                                             benchmark::Counter::kAvgIterations};
}

void LevelFrame(benchmark::State& state) {
    Game game;
    game.PlayLevel(state.range(0));
    MeasureFrames(state, game);
}

void MenuFrame(benchmark::State& state) {
    Game game;
    game.ShowMenu(static_cast<Golf::UI::ScreenID>(state.range(0)));
    MeasureFrames(state, game);
}

// What the menus cost a run that draws nothing.
void UndrawnMenuFrame(benchmark::State& state) {
    Game game;
    game.ShowMenu(Golf::UI::ScreenID::quest);
    for ([[maybe_unused]] auto _ : state) game.UndrawnFrame();
}

// The frame in which a page of the map scrolls into view, and is modelled and drawn.
void NewMapPageFrame(benchmark::State& state) {
    Game game;
    game.ShowMenu(Golf::UI::ScreenID::quest);
    auto& map = *FindComponent<Golf::UI::ScreenQuestMap>();
    float page = 0;
    for ([[maybe_unused]] auto _ : state) {
        map.ScrollTo(++page / static_cast<float>(map.maps().size()));
        game.DrawnFrame();
    }
}

BENCHMARK(LevelFrame)->Arg(3)->Arg(5)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrame)->DenseRange(1, 4)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(UndrawnMenuFrame)->Iterations(20'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewMapPageFrame)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
