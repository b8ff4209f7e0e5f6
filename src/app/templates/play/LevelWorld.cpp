#include "app/templates/play/LevelWorld.h"

#include "app/templates/kit/Frames.h"
#include "course/camera/CameraController.h"
#include "course/camera/CameraGiftMove.h"
#include "course/camera/CameraMeshAlphaMask.h"
#include "course/data/GameLayer.h"
#include "course/items/obstacles/TriggerOutOfBounds.h"
#include "course/level/CourseSurroundings.h"
#include "course/level/LevelController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Golf::App {

using namespace World;

namespace {

constexpr float CAMERA_DISTANCE = 10;
// Keeps a full shot in view on a narrow screen.
constexpr float FOLLOW_SPEED = 7;
// The line of sight to the ball, from just in front of it.
constexpr Vec3 SIGHT_HALF_EXTENTS{0.25f, 0.25f, 3};
constexpr float SIGHT_GAP = 0.4f;

// Far enough under the lowest floor for the player to see the ball fall.
constexpr float DROP_DEPTH = 0.9f;
constexpr Vec3 DROP_SIZE{400, 4, 400};

void AddCameraRig() {
    GameObject& rig = GameObject::Create("[Camera]");
    auto& controller = rig.AddComponent<CameraController>();
    controller.MoveSpeed = FOLLOW_SPEED;

    GameObject& eye = rig.AddChild("Main Camera");
    eye.transform().SetLocalPosition(Axis::BACK * CAMERA_DISTANCE);
    eye.AddComponent<Camera>().orthographicSize = controller.NormalScale;
    eye.AddComponent<CameraGiftMove>();

    GameObject& sight = rig.AddChild("Sight");
    sight.transform().SetLocalPosition(Axis::BACK * (SIGHT_GAP + SIGHT_HALF_EXTENTS.z));
    sight.AddComponent<CameraMeshAlphaMask>().halfExtents = SIGHT_HALF_EXTENTS;
}

void AddSurroundings() {
    GameObject& surroundings = GameObject::Create("[Surroundings]");
    surroundings.AddComponent<CourseSurroundings>();
    GameObject& drop = surroundings.AddChild("OutOfBounds");
    drop.AddComponent<BoxCollider>(DROP_SIZE, Axis::DOWN * (DROP_DEPTH + DROP_SIZE.y / 2)).SetIsTrigger(true);
    drop.AddComponent<TriggerOutOfBounds>();
}

}  // namespace

LevelController& AddLevelWorld(bool isMultiPlayer) {
    Physics::IgnoreLayerCollision(GameLayer::BALL_ID, GameLayer::DECORATION_ID);
    Physics::IgnoreLayerCollision(GameLayer::BALL_IN_HOLE_ID, GameLayer::DECORATION_ID);

    auto& level = GameObject::Create("[Level]").AddComponent<LevelController>();
    level.isMultiPlayer = isMultiPlayer;
    level.WorldObject = GameObject::Create("[World]");
    AddCameraRig();
    AddSurroundings();
    AddPlayArea();
    return level;
}

}  // namespace Golf::App
