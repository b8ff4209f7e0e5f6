#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"

namespace Engine {

// A line through the places where its object has lately been, starting at the object.
class TrailRenderer : public LineRenderer {
public:
    float lifetime = 0.2f;  // Seconds.
    // A longer step than this in one frame is a jump, which starts the trail afresh.
    float longestStep = 0.6f;

    void Clear();
    void Submit(DrawList& list) override;

private:
    std::vector<double> times;
};

}  // namespace Engine
