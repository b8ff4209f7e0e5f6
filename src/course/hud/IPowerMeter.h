#pragma once

#include "engine/core/Color.h"

namespace Golf::World {

// The overlay's gauge of the shot power, for players who prefer it to the number beside the ball.
class IPowerMeter {
public:
    virtual void Show() = 0;
    virtual void SetPower(float power) = 0;  // 0 to 1
    virtual void SetColor(Engine::Color color) = 0;
    virtual void Hide() = 0;

protected:
    ~IPowerMeter() = default;
};

}  // namespace Golf::World
