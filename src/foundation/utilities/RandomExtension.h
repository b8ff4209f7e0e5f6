#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/Namespaces.h"

// Draws from a generator of its own, so that it leaves the numbers that decide play alone.
namespace Utilites::RandomExtension {

RandomStream& Generator();

// Every upper bound is excluded.
inline float GetValue() {
    return Generator().Value();
}
inline int GetValue(int max) {
    return Generator().Range(0, max);
}
inline float GetValue(float max) {
    return GetValue() * max;
}
inline int GetRange(int min, int max) {
    return Generator().Range(min, max);
}
inline float GetRange(float min, float max) {
    return Generator().Range(min, max);
}

template <class List>
void Swap(List& list, int k, int n) {
    std::swap(list[k], list[n]);
}

template <class List>
void Shuffle(List& list) {
    Generator().Shuffle(list);
}

// Null for an empty list.
template <class List>
auto* GetRandom(List& list) {
    return std::empty(list) ? nullptr : &list[GetValue(static_cast<int>(std::size(list)))];
}

// Weighted by each element's `chance`, and uniform when none has any. Null for an empty list.
template <class List>
auto* GetRandomByChance(List& list) {
    float sum = 0;
    for (const auto& element : list) sum += element.chance;

    const float drawn = GetValue(sum);
    float total = 0;
    for (auto& element : list) {
        total += element.chance;
        if (element.chance > 0 && drawn <= total) return &element;
    }
    return GetRandom(list);
}

}  // namespace Utilites::RandomExtension
