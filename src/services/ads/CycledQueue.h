#pragma once

#include <optional>
#include <vector>

namespace Services::Ads::Utilites {

// Hands out its elements in order, round and round.
template <class T>
class CycledQueue {
public:
    explicit CycledQueue(std::vector<T> elements) : queue(std::move(elements)) {}

    int Count() const { return static_cast<int>(queue.size()); }

    // Both give nothing for an empty queue.
    std::optional<T> GetCurrent() const { return queue.empty() ? std::nullopt : std::optional(queue[index]); }
    std::optional<T> Next() {
        std::optional<T> current = GetCurrent();
        if (current) index = (index + 1) % queue.size();
        return current;
    }

private:
    std::vector<T> queue;
    std::size_t index = 0;
};

}  // namespace Services::Ads::Utilites
