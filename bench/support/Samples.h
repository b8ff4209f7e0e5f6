#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace Bench {

// Readings of one figure. There must be at least one before any is asked for.
class Samples {
public:
    void Add(double value) { sorted.insert(std::ranges::upper_bound(sorted, value), value); }

    double mean() const { return std::reduce(sorted.begin(), sorted.end()) / static_cast<double>(sorted.size()); }
    double median() const { return Percentile(50); }
    double max() const { return sorted.back(); }
    double Percentile(std::size_t percent) const { return sorted.at((sorted.size() - 1) * percent / 100); }

private:
    std::vector<double> sorted;
};

}  // namespace Bench
