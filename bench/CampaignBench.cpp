// What shows only over many levels: the time to build one, the memory they leave behind, the speed without drawing.
#include "engine/core/Time.h"
#include "foundation/flow/GameFlow.h"
#include "support/BenchGame.h"
#include "support/Once.h"
#include "support/Samples.h"
#include "support/Usage.h"

namespace {

using namespace Bench;

constexpr int LEVELS = Golf::Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE;
constexpr int LOADS = 200;
constexpr int LOADS_PER_READING = 50;
constexpr int LEVEL_STRIDE = 37;  // reaches every level, and mixes the worlds

// The longest frame of the load, in milliseconds: the one that drops the old scene and builds the new.
double TimeLoad(BenchGame& game, int level) {
    double longest = 0;
    double start = WallSeconds();
    game.driver().afterFrame = [&] {
        const double now = WallSeconds();
        longest = std::max(longest, now - std::exchange(start, now));
    };
    game.LoadLevel(level);
    game.driver().afterFrame = nullptr;
    return 1000 * longest;
}

void VisitMenus(BenchGame& game) {
    using enum Golf::UI::ScreenID;
    for (const auto screen : {quest, shop, battle, leaderboard}) {
        game.ShowMenu(screen);
        game.Draw();
    }
}

void LevelLoads(benchmark::State& state) {
    BenchGame game;
    Samples build;
    Samples withPicture;
    for ([[maybe_unused]] auto _ : state) {
        for (int load = 1; load <= LOADS; ++load) {
            const double built = TimeLoad(game, load * LEVEL_STRIDE % LEVELS + 1);
            game.PressPlay();
            // Meshes are modelled when they are first drawn.
            const double start = WallSeconds();
            game.Draw();
            build.Add(built);
            withPicture.Add(built + 1000 * (WallSeconds() - start));
            if (load % LOADS_PER_READING != 0) continue;
            state.counters[fmt::format("MB_at_{:03}", load)] = ResidentMegabytes();
            VisitMenus(game);
        }
    }
    state.counters["MB_peak"] = PeakMegabytes();
    state.counters["build_ms_max"] = build.max();
    state.counters["with_first_picture_ms_median"] = withPicture.median();
    state.counters["with_first_picture_ms_p99"] = withPicture.Percentile(99);
}

void UndrawnCampaign(benchmark::State& state) {
    BenchGame game;
    const double gameStart = Engine::Time::realtimeSinceStartup();
    const double start = WallSeconds();
    for ([[maybe_unused]] auto _ : state) {
        for (int level = 1; level <= LEVELS; ++level) {
            game.LoadLevel(level);
            game.PressPlay();
            game.Replay(level);
        }
    }
    state.counters["times_real_time"] = (Engine::Time::realtimeSinceStartup() - gameStart) / (WallSeconds() - start);
}

BENCHMARK(LevelLoads)->Apply(Once);
BENCHMARK(UndrawnCampaign)->Apply(Once);

}  // namespace
