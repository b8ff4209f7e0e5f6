#pragma once

#include <cstdint>
#include <utility>

namespace Engine {

// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    // [0, 1)
    float Value();
    // [min, max)
    float Range(float min, float max);
    // `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

namespace Random {

// The run's numbers for whatever decides play.
RandomStream& Game();
// For what is only seen or heard, so that a run plays the same with and without it.
RandomStream& Cosmetic();
void Seed(std::uint64_t seed);

inline float Value() {
    return Game().Value();
}
inline float Range(float min, float max) {
    return Game().Range(min, max);
}
inline int Range(int min, int max) {
    return Game().Range(min, max);
}

}  // namespace Random
}  // namespace Engine
