// Plays every level's replay, draws some of its frames, and lists the levels whose frames cost the most.
#include <map>
#include <ranges>

#include "foundation/flow/GameFlow.h"
#include "support/FrameMeter.h"

int main() {
    constexpr int STRIDE = 15;
    constexpr int LISTED = 10;

    Bench::BenchGame game;
    std::multimap<double, int, std::greater<>> levelsByCost;
    for (int level = 1; level <= Golf::Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE; ++level) {
        game.LoadLevel(level);
        game.PressPlay();
        const Bench::FrameMeter meter(game, STRIDE);
        game.Replay(level);
        levelsByCost.emplace(meter.cpu.median(), level);
    }
    for (const auto& [cost, level] : levelsByCost | std::views::take(LISTED)) {
        fmt::print("level {:3}: {:.1f} ms of CPU a frame\n", level, cost);
    }
}
