#pragma once

#include "course/hud/IMessageLine.h"
#include "course/hud/IPowerMeter.h"

namespace Golf::World {

// What the overlays of a quest level and of a battle have in common. A component of the scene implements it.
class ILevelHud {
public:
    virtual IMessageLine& messageLine() = 0;
    virtual IPowerMeter& powerMeter() = 0;

protected:
    ~ILevelHud() = default;
};

}  // namespace Golf::World
