#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Namespaces.h"

namespace Services::Ads::Utilites {

class IRandomElement {
public:
    virtual ~IRandomElement() = default;
    virtual float GetProbability() const = 0;
};

// Draws its elements by weight. It does not own them.
template <std::derived_from<IRandomElement> T>
class RandomList {
public:
    RandomList() = default;
    explicit RandomList(std::vector<T*> elements) : queue(std::move(elements)) { UpdateProbability(); }

    int Count() const { return static_cast<int>(queue.size()); }
    const std::vector<T*>& List() const { return queue; }

    // Call it after a weight has changed.
    void UpdateProbability() {
        probabilitySum = 0;
        for (const T* element : queue) probabilitySum += element->GetProbability();
    }

    // When nothing can be drawn it answers false, with the first element if there is one.
    bool GetRandom(T*& randomItem) const {
        const float roll = Random::Range(0.0f, probabilitySum);
        float sum = 0;
        for (T* element : queue) {
            sum += element->GetProbability();
            if (roll < sum) {
                randomItem = element;
                return true;
            }
        }
        Log::Error("RandomList send null");
        randomItem = queue.empty() ? nullptr : queue.front();
        return false;
    }

private:
    std::vector<T*> queue;
    float probabilitySum = 0;
};

}  // namespace Services::Ads::Utilites
