#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Golf::World {

class Ball;
class IOpponentBall;

// What walls, doors, sand, water, pads, teleports and crystals do to a ball: the player's, or the opponent's in
// a battle. It stands beside a `Ball` or an `IOpponentBall`.
class BallTrigger final : public Component {
public:
    bool IsShieldOn = false;
    bool IsDrown = false;        // of the opponent's ball; the player's has its own flag
    bool isShootOnSand = false;  // the next shot leaves from sand, so its hiss is due again

    // A missing effect is skipped. The death effect stands outside the ball, which is hidden while it plays.
    Handle<ParticleSystem> deadParticle;
    Handle<ParticleSystem> splashParticle;
    Handle<ParticleSystem> waterTrailParticle;
    Handle<ParticleSystem> sandTrailParticle;
    Handle<ParticleSystem> sandDustParticle;

    bool IsMultiplayer() const;
    // The quarter turn, 0 to 360, that an angle lies within five degrees of.
    static std::optional<int> Angle(int value);
    // Hides the player's ball after a moment.
    Routine OffMesh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void StayInSand();
    void StayInWater(GameObject& water);
    void StayOnPad(GameObject& pad);
    void TouchCrystal(GameObject& crystal);

    void SinkOpponent();
    Routine Drown();
    Routine PlayWaterSlide();
    Routine Die();
    void SetDestroyed(bool isDestroyed);

    void SetWaterEffect(bool isOn);
    void SetSandEffects(bool isOn);
    void EffectsOff();
    void ShieldOn() { IsShieldOn = true; }
    void ShieldOff() { IsShieldOn = false; }
    void OnGiftClaim();

    Handle<Ball> ball;
    Handle<IOpponentBall> ballMultiplayer;
    Handle<Rigidbody> rigidbody;
    Handle<Collider> collider;
    RoutineHandle waterSlide;
    float moveForce = 0;  // of the last pad that had a colour
};

}  // namespace Golf::World
