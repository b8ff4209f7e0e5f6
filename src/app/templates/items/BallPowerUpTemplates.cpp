/*
 * Gives a ball the child objects that carry its power-ups, and registers the template of their
 * manager. Each helper adds one child, puts a behaviour on it and links the line, mesh or effect
 * that the behaviour drives; AddBallPowerUps then stores the behaviours in the ball. The manager
 * is made apart from any ball, from its own template.
 */
#include "app/templates/items/BallPowerUpTemplates.h"

#include "course/art/BallArt.h"
#include "course/art/Effects.h"
#include "course/ball/Ball.h"
#include "course/powerups/BallLaser.h"
#include "course/powerups/BallMagnet.h"
#include "course/powerups/BallShield.h"
#include "course/powerups/BallStepBack.h"
#include "course/powerups/PowerUpsManager.h"
#include "engine/core/Wire.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace Golf::App {
namespace {

using namespace World;

// Red would turn brown on the grass and vanish in the canyon.
constexpr Color LASER_COLOR = Color::Hex(0xFFF6FC);
// The far end is pinker and, at 0.85 alpha, lets a little of the ground show through.
constexpr Color LASER_END_COLOR = Color::Hex(0xFF9BE6, 0.85f);

BallLaser& AddLaser(GameObject& ball) {
    GameObject& object = ball.AddChild("Laser");
    auto& line = object.AddComponent<LineRenderer>();
    line.startWidth = 0.035f;
    line.endWidth = 0.025f;
    line.startColor = LASER_COLOR;
    line.endColor = LASER_END_COLOR;
    auto& laser = object.AddComponent<BallLaser>();
    laser.mLineRenderer = line;
    return laser;
}

BallMagnet& AddMagnet(GameObject& ball) {
    auto& magnet = ball.AddChild("Magnet").AddComponent<BallMagnet>();
    magnet.particle = Art::AddEffect(magnet.gameObject(), Art::Effect::Magnet);
    return magnet;
}

BallShield& AddShield(GameObject& ball) {
    auto& shield = ball.AddChild("Shield").AddComponent<BallShield>();
    shield.scaleSize = 0.07f;
    shield.shieldMesh = AddMesh(shield.gameObject(), "Bubble", Art::ShieldBubble());
    // Only the renderer is turned off, so the shield's object and behaviour stay active while no
    // bubble is drawn.
    shield.shieldMesh->SetEnabled(false);
    shield.particle = Art::AddEffect(shield.gameObject(), Art::Effect::ShieldHit);
    return shield;
}

// `ballMesh` belongs to the ball itself, not to the child made here.
BallStepBack& AddStepBack(GameObject& ball, MeshRenderer* ballMesh) {
    auto& stepBack = ball.AddChild("StepBack").AddComponent<BallStepBack>();
    stepBack.ballMesh = ballMesh;
    stepBack.particle = Art::AddEffect(stepBack.gameObject(), Art::Effect::Vanish);
    // Both fields lead to the same effect, one to the particle system and the other to its object.
    stepBack.disappearanceParticle = stepBack.particle->gameObject();
    return stepBack;
}

}  // namespace

void AddBallPowerUps(Ball& ball) {
    GameObject& object = ball.gameObject();
    // The mesh is looked up before any power-up child exists, so the search cannot pick the
    // shield's bubble.
    ball.ballStepBack = AddStepBack(object, object.GetComponentInChildren<MeshRenderer>(true));
    ball.ballLaser = AddLaser(object);
    ball.ballMagnet = AddMagnet(object);
    ball.ballShield = AddShield(object);
}

void RegisterPowerUpsManager() {
    // The catalogue is loaded when the template is built, not when it is registered.
    Resources::Register(PowerUpsManager::TEMPLATE_PATH, [](GameObject& object) {
        object.AddComponent<PowerUpsManager>().powerUpsDataBase = PowerUpsManager::LoadCatalogue();
    });
    Wire<PowerUpStock>::Connect<ManagedPowerUpStock>();
}

}  // namespace Golf::App
