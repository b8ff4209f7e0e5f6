// Drawn frames, as fast as they come. docs/performance.md explains the figures.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "support/FrameMeter.h"
#include "support/Once.h"
#include "ui/map/ScreenQuestMap.h"

namespace {

using namespace Bench;
using Golf::UI::ScreenID;

constexpr int BUSIEST_LEVEL = 109;  // by CourseSurvey
constexpr double SETTLE_SECONDS = 3;
constexpr int REHEARSAL_STRIDE = 5;
constexpr double STILL_SECONDS = 2;
constexpr int SCROLL_FRAMES = 780;  // a page a second

// Shaders are compiled and pictures decoded once, which is no part of a frame's steady cost.
void Rehearse(BenchGame& game, const std::function<void()>& play) {
    const FrameMeter unread(game, REHEARSAL_STRIDE);
    play();
}

void Measure(benchmark::State& state, BenchGame& game, const std::function<void()>& play) {
    game.Draw();
    const FrameMeter meter(game);
    for ([[maybe_unused]] auto _ : state) play();

    // With this set Mesa takes every call and draws nothing, which leaves the game's own work.
    if (std::getenv("GALLIUM_NOOP")) {
        state.counters = {{"own_ms_mean", meter.mainThread.mean()}, {"own_ms_p99", meter.mainThread.Percentile(99)}};
        return;
    }
    state.counters = {{"fps", 1000 / meter.wall.mean()},
                      {"frame_ms_p99", meter.wall.Percentile(99)},
                      {"cpu_ms", meter.cpu.mean()},
                      {"main_thread_ms", meter.mainThread.mean()},
                      {"draw_calls_max", meter.drawCalls.max()}};
}

void Settle(BenchGame& game) {
    Rehearse(game, [&] { game.driver().Step(SETTLE_SECONDS); });
}

// From the tap on Play, through the build-up and the shots, to the ball in the hole.
void BusiestCourse(benchmark::State& state) {
    BenchGame game;
    const auto play = [&] {
        game.PressPlay();
        game.Replay(BUSIEST_LEVEL);
    };
    game.LoadLevel(BUSIEST_LEVEL);
    Rehearse(game, play);
    game.LoadLevel(BUSIEST_LEVEL);
    Measure(state, game, play);
}

void WindowOverCourse(benchmark::State& state) {
    BenchGame game;
    game.LoadLevel(BUSIEST_LEVEL);
    game.PressPlay();
    game.Tap("WindowPause.Open");
    Settle(game);
    Measure(state, game, [&] { game.driver().Step(STILL_SECONDS); });
}

void ScrollingMap(benchmark::State& state) {
    BenchGame game;
    game.ShowMenu(ScreenID::quest);
    Settle(game);
    auto& map = *Engine::FindComponent<Golf::UI::ScreenQuestMap>();
    Measure(state, game, [&] {
        for (int frame = 1; frame <= SCROLL_FRAMES; ++frame) {
            map.ScrollTo(static_cast<float>(frame) / SCROLL_FRAMES);
            game.driver().Frame();
        }
    });
}

void Menu(benchmark::State& state, ScreenID screen) {
    BenchGame game;
    game.ShowMenu(screen);
    Settle(game);
    Measure(state, game, [&] { game.driver().Step(STILL_SECONDS); });
}

BENCHMARK(BusiestCourse)->Apply(Once);
BENCHMARK(WindowOverCourse)->Apply(Once);
BENCHMARK(ScrollingMap)->Apply(Once);
BENCHMARK_CAPTURE(Menu, shop, ScreenID::shop)->Apply(Once);
BENCHMARK_CAPTURE(Menu, battle, ScreenID::battle)->Apply(Once);
BENCHMARK_CAPTURE(Menu, achievements, ScreenID::leaderboard)->Apply(Once);

}  // namespace
