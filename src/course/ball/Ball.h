#pragma once

#include <optional>
#include <vector>

#include "course/ball/BallPutToSleep.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class MeshRenderer;
class SphereCollider;
class TextMesh;
}  // namespace Engine

namespace Golf::World {

class BallGlow;
class BallLaser;
class BallMagnet;
class BallShield;
class BallStepBack;
class BallTouchArea;
class ShootPointer;

// The player's ball. A touch on it and a drag away set the aim; on release it leaves in the opposite direction.
// Screen points are pixels; powers run from 0 to 1; an aim's angle is the world yaw from the ball to the finger.
class Ball final : public Component {
public:
    static constexpr float RADIUS = 0.06f;
    // Seconds for which the player watches a lost ball before it is put back.
    static constexpr float REVIVE_DELAY = 1;

    bool isDisableShooting = false;
    float shootPower = 0;
    float shootAngle = 0;
    bool IsDrown = false;      // it is sinking; cleared when it is placed
    bool IsDestroyed = false;  // a crystal broke it, and it waits to be put back

    Handle<TextMesh> textName;
    Handle<ShootPointer> shootPointer;
    Handle<BallTouchArea> ballTouchArea;
    Handle<BallGlow> ballGlow;
    Handle<BallMagnet> ballMagnet;
    Handle<BallShield> ballShield;
    Handle<BallLaser> ballLaser;
    Handle<BallStepBack> ballStepBack;

    Rigidbody& rigidbody() const { return *body; }
    BallPutToSleep& ballPutToSleep() { return *stopDetector; }
    // Where the simulation has it; the transform shows it between two steps.
    Vec3 position() const;
    float Radius() const;
    // The last shot's impulse, and where it was struck.
    Vec3 PreviousForce() const { return previousForce; }
    Vec3 shotOrigin() const { return previousOrigin; }

    bool IsHittingBall(Vec2 point) const;
    void StartAim(Vec2 point);
    void UpdateCurrentAim(Vec2 point);
    // Shoots, or drops an aim without power.
    void TryShoot();
    void CancelAim();
    void StopAim();

    float GetShootPower() const { return shootPower; }
    float GetAimPower(Vec2 point) const;
    float GetAimAngle(Vec2 point) const;
    // From screen up, positive to the right of the ball.
    float GetAimAngleScreen(Vec2 point) const;
    // Where the finger of the running aim must be for that power and angle.
    Vec2 GetAimPoint(float power, float angle) const;

    static Quat GetAimRotation(float angle);
    static Vec3 PowerToForce(float power);
    // Power and angle count in steps too fine to feel, so that one aim is one shot, bit for bit, on any screen.
    static Vec3 GetShootForce(float power, float angle);

    // The stop test of a shot; call it once a frame.
    void CheckToStop();

    void ToPosition(Vec3 position);
    void ToStartPosition();
    bool isPrevoiusPosition() const { return !previousPositions.empty(); }
    // To where the last shot began; a further call goes back another shot.
    void ToPreviousPosition();
    void FreezePosition(bool freeze);
    void SetPhysic(bool enable);
    void SetVisible(bool visible);
    // Drops it into place, and hands it to the physics when it is there.
    void ApearAnimation();
    // A hook on every frame of that drop. A tee always has floor under it, so there is nothing to check.
    void CheckIsUnderTrack() {}
    void Apear() { SetPhysic(true); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Shoot(float power, float angle);
    bool IsLaserArmed() const;
    Vec2 ScreenPosition() const;
    // How many pixels, squared, a length standing upright on the ball covers.
    float SqrPixelsOf(float length) const;
    Vec3 PointAtBallHeight(Vec2 point) const;

    Handle<Rigidbody> body;
    Handle<SphereCollider> sphere;
    Handle<MeshRenderer> mesh;
    std::optional<BallPutToSleep> stopDetector;
    std::vector<Vec3> previousPositions;
    Vec3 previousForce;
    Vec3 previousOrigin;

    // The squared drag lengths of no power and of full power. They hold for a whole aim, while the camera zooms.
    float minSqrMagnitude = 0;
    float maxSqrMagnitude = 0;
};

}  // namespace Golf::World
