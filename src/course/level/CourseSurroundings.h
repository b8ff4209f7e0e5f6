#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class LevelController;

// Fits what lies around a course to the course that the level has placed: this object goes to the height of its
// lowest floor, and takes its world's weather.
class CourseSurroundings final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(const LevelController& level);
};

}  // namespace Golf::World
