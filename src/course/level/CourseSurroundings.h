#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"
#include "foundation/sound/SoundIds.h"

namespace Golf::World {

class LevelController;

// Fits what lies around a course to the course that the level has placed: this object goes to the height of its
// lowest floor, and takes its world's weather and its background sound. The camera learns where the hole is.
class CourseSurroundings final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(const LevelController& level);
    void Hush();

    std::optional<SoundIds> ambience;  // while it plays
};

}  // namespace Golf::World
