#include "course/props/ChangeLayerOnTrigger.h"

#include "course/data/TagsConstantList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Golf::World {
namespace {

// A ball is drawn in between these squared speeds: a faster one skips the cup, a slower one is left to rest.
constexpr float SLOWEST_SQR = 0.01f;
constexpr float FASTEST_SQR = 25;
constexpr float BRAKE = 0.98f;  // of the velocity, each step
constexpr float PULL = 10;

}  // namespace

// The swap cannot wait for the step's notices, by when a putt has crossed half the cup.
void ChangeLayerOnTrigger::Awake() {
    Physics::IgnoreLayerCollision(GameLayer::BALL_IN_HOLE_ID, GameLayer::GROUND_ID);
    GetComponent<Collider>()->OnCrossed.Add(this, [this](Rigidbody& ball, bool isEntering) {
        int& layer = ball.gameObject().layer;
        if (layer == (isEntering ? LayerOnExit : LayerOnEnter)) layer = isEntering ? LayerOnEnter : LayerOnExit;
    });
}

void ChangeLayerOnTrigger::OnTriggerStay(Collider& other) {
    const GameObject& object = other.gameObject();
    const bool isBall = object.tag == TagsConstantList::ball || object.tag == TagsConstantList::ballMultiPlayer;
    Rigidbody* ball = isBall && object.layer == LayerOnEnter ? object.GetComponent<Rigidbody>() : nullptr;
    if (!ball) return;

    const float sqrSpeed = SqrLength(ball->velocity());
    if (sqrSpeed <= SLOWEST_SQR || sqrSpeed >= FASTEST_SQR) return;
    ball->SetVelocity(ball->velocity() * BRAKE);
    ball->AddForce((Normalized(transform().position() - ball->position()) + Axis::DOWN) * PULL,
                   ForceMode::Acceleration);
}

}  // namespace Golf::World
