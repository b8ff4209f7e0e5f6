#pragma once

#include "course/hud/ILevelHud.h"

namespace Golf::World {

// The overlay and the result window of a battle, as the course sees them.
class IBattleHud : public ILevelHud {
public:
    virtual void ShowTopPanel(bool isAnimated) = 0;
    virtual void HideTopPanel(bool isAnimated) = 0;
    virtual void OpenResultWindow() = 0;

protected:
    ~IBattleHud() = default;
};

}  // namespace Golf::World
