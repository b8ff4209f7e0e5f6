/*
 * Draws every number from Bits, which moves the state on by a constant and scrambles the result,
 * so the order of calls decides who gets which number.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace Engine {

std::uint64_t RandomStream::Bits() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    // 24 bits are all that a float holds; more could round up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing and leaves the stream where it was.
    if (max <= min) return min;
    // Widened first, since the span can exceed an int: -2000000000 to 2000000000 counts
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

namespace Random {
namespace {

struct Streams {
    RandomStream game;
    RandomStream cosmetic;
};

}  // namespace

RandomStream& Game() {
    return PerRun<Streams>().game;
}

RandomStream& Cosmetic() {
    return PerRun<Streams>().cosmetic;
}

void Seed(std::uint64_t seed) {
    Game() = RandomStream(seed);
    // The game stream's first draw seeds the other, so one seed fixes both.
    Cosmetic() = RandomStream(Game().Bits());
}

}  // namespace Random
}  // namespace Engine
