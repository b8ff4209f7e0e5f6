#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/record/PowerUpSave.h"

namespace Engine {
class Canvas;
class Text;
}  // namespace Engine

namespace Golf::World {

// After a gift is claimed, dims everything but one power-up's button until the player has tapped it.
class PowerUpsTutorial final : public Component {
public:
    PowerUpID poweUpID{};
    Handle<Canvas> canvas;
    Handle<Text> info;
    Handle<Text> text;
    Handle<GameObject> image;  // the pointer, which is put on the button

    void ShowTutorial();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CloseTutorial();
};

}  // namespace Golf::World
