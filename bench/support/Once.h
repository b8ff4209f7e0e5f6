#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

// For a benchmark that plays one long scenario and reports through its counters.
inline void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace Bench
