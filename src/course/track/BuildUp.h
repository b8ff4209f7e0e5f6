#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// The rise of one part or decoration into its place when a level begins.
class BuildUp {
public:
    // Where the object stood, in the world, when its rise began.
    Vec3 restingPosition;

    // Drops the object by `depth` now and starts to raise it after `delay` seconds. An inactive one stays put.
    void Start(GameObject& object, float depth, float delay);
    // Puts the object in its place at once.
    void Stop(GameObject& object);

private:
    // Kept in the parent's frame, so that the object comes back to the very same bits: replays depend on it.
    std::optional<Vec3> home;
};

}  // namespace Golf::World
