/*
 * Builds the objects that a level needs around its course: the controller, the parent of the
 * world, the camera rig, the surroundings and the play area. AddLevelWorld creates them in turn
 * and hands back the controller, so the caller can finish what is left to the scene.
 */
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

// Far enough under the lowest floor for the player to see the ball fall.
constexpr float DROP_DEPTH = 0.9f;
// Wide enough for a ball that flies far off the course, and thick so that a fast fall does not
// skip through between two physics steps.
constexpr Vec3 DROP_SIZE{400, 4, 400};

void AddCameraRig() {
    GameObject& rig = GameObject::Create("[Camera]");
    auto& controller = rig.AddComponent<CameraController>();
    controller.MoveSpeed = FOLLOW_SPEED;
    rig.AddComponent<CameraMeshAlphaMask>();

    controller.framing = rig.AddChild("Framing");
    GameObject& eye = controller.framing->AddChild("Main Camera");
    // The eye hangs below Framing in the hierarchy, so moving or turning Framing swings the camera
    // with it.
    eye.transform().SetLocalPosition(Axis::BACK * CAMERA_DISTANCE);
    eye.AddComponent<Camera>();
    eye.AddComponent<CameraGiftMove>();
}

void AddSurroundings() {
    GameObject& surroundings = GameObject::Create("[Surroundings]");
    surroundings.AddComponent<CourseSurroundings>();
    GameObject& drop = surroundings.AddChild("OutOfBounds");
    // The box is placed by its centre: 0.9 + 4 / 2 puts that at -2.9, which leaves the upper face
    // at -0.9.
    drop.AddComponent<BoxCollider>(DROP_SIZE, Axis::DOWN * (DROP_DEPTH + DROP_SIZE.y / 2)).SetIsTrigger(true);
    drop.AddComponent<TriggerOutOfBounds>();
}

}  // namespace

LevelController& AddLevelWorld(bool isMultiPlayer) {
    // A ball has two layers, so decorations are ignored for both.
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
