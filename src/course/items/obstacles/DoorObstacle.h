#pragma once

#include <optional>

#include "course/items/obstacles/ObstacleBase.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Golf::World {

class LevelStateBase;
class PickUpKey;

// A wall across the track, sealed by crystals. Each of its keys breaks one, and the last one opens it.
class DoorObstacle final : public ObstacleBase {
public:
    static constexpr const char* DESTROY_TRIGGER = "Destroy";  // of a crystal
    static constexpr const char* OPEN_TRIGGER = "Open";        // of the leaf

    DoorObstacle() : ObstacleBase(ObstacleType::Door) {}

    std::vector<Handle<Animator>> DoorCrystals;  // in breaking order
    std::vector<Handle<PickUpKey>> Keys;
    Handle<GameObject> wall;  // what stops the ball
    Handle<Animator> leaf;    // what the player sees of it
    Handle<ParticleSystem> effectWall;
    Handle<ParticleSystem> effectTouch;
    Handle<ParticleSystem> effectDestroy;

    void OnTouch(Vec3 point);
    void TryOpenDoor(PickUpKey* key);
    bool IsOpen() const { return !wall->activeSelf(); }
    static void AppearSounds();
    static void VisibleEffect(ParticleSystem* effect, bool visible, bool play, std::optional<Vec3> position = {});

    // Finds the keys that share the door's link, and takes a crystal for each.
    void OnUpdatePart() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnStateChange(LevelStateBase& state);
    void InitDoors();
    void ShowSeal();
    Routine BreakCrystal();
    void Open();
};

}  // namespace Golf::World
