/*
 * Turns a drag on the screen into a shot, and puts the ball back afterwards. StartAim fixes the
 * pixel limits of the drag, UpdateCurrentAim keeps the latest power and angle, and TryShoot either
 * strikes the ball with them or cancels. Shoot records where the ball lay and moves the level to
 * Shooting; from then on CheckToStop asks the stop detector each time whether the shot is over.
 * The recorded places form a stack, which ToPreviousPosition takes back one by one.
 */
#include "course/ball/Ball.h"

#include "course/ball/BallHalo.h"
#include "course/ball/ShootPointer.h"
#include "course/level/LevelController.h"
#include "course/powerups/BallLaser.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

namespace {

// A power is rounded to 1/10000 and an angle to 1/100 of a degree before they become a force.
constexpr float POWER_STEPS = 10'000;
constexpr float ANGLE_STEPS_PER_DEGREE = 100;

constexpr float START_LIFT = 0.1f;
constexpr float APPEAR_HEIGHT = 0.5f;
constexpr float APPEAR_GROW_TIME = 0.5f;
constexpr float APPEAR_DROP_TIME = 1.5f;

const auto& Settings() {
    return ProgressManager::gameData().ball;
}

}  // namespace

void Ball::Awake() {
    body = GetComponent<Rigidbody>();
    sphere = GetComponent<SphereCollider>();
    mesh = GetComponent<MeshRenderer>();
    // The detector refers to the body, so it can be built only once the body is found.
    stopDetector.emplace(*body);
    if (!shootPointer) shootPointer = FindComponent<ShootPointer>();
    if (!ballTouchArea) ballTouchArea = FindComponent<BallTouchArea>();
}

void Ball::OnEnable() {
    EventsController::AddListener(EventsType::MoveballToPreviousPosiotion, this, &Ball::ToPreviousPosition);
}

void Ball::OnDisable() {
    EventsController::RemoveListener(EventsType::MoveballToPreviousPosiotion, this, &Ball::ToPreviousPosition);
}

Vec3 Ball::position() const {
    return body->position();
}

float Ball::Radius() const {
    return sphere->radius();
}

bool Ball::IsLaserArmed() const {
    return ballLaser && ballLaser->isActive;
}

Vec2 Ball::ScreenPosition() const {
    return Camera::main()->WorldToScreen(transform().position());
}

float Ball::SqrPixelsOf(float length) const {
    const Vec2 top = Camera::main()->WorldToScreen(transform().position() + Axis::UP * length);
    return SqrLength(top - ScreenPosition());
}

// The world's origin for a camera that looks along that plane.
Vec3 Ball::PointAtBallHeight(Vec2 point) const {
    const Ray ray = Camera::main()->ScreenToRay(point);
    // The distance along the ray at which its height equals the ball's: from height 10 down to 0,
    // with a direction whose y is -0.5, it is 20.
    const Vec3 onPlane = ray.GetPoint((transform().position().y - ray.origin.y) / ray.direction.y);
    return IsFinite(onPlane) ? onPlane : Vec3(0);
}

bool Ball::IsHittingBall(Vec2 point) const {
    return SqrLength(point - ScreenPosition()) < SqrPixelsOf(Settings().TOUCH_RADIUS);
}

void Ball::StartAim(Vec2 point) {
    Log::Info("[Ball] Start Aim! ");
    if (IsLaserArmed()) {
        EventsController::Broadcast(EventsType::StartLaser);
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::laserShot);
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::laserActive);
    }
    // Both limits must be set before UpdateCurrentAim, which measures the first power against
    // them.
    minSqrMagnitude = SqrPixelsOf(Settings().SHOOT_RADIUS_MIN);
    maxSqrMagnitude = SqrPixelsOf(Settings().SHOOT_RADIUS_MAX);
    UpdateCurrentAim(point);
    ballTouchArea->Hide();
    shootPointer->Show();
}

void Ball::UpdateCurrentAim(Vec2 point) {
    shootPower = GetAimPower(point);
    shootAngle = GetAimAngle(point);
    EventsController::Broadcast(EventsType::SetLineAngleAndLenght, shootAngle, shootPower);
    shootPointer->SetSize(shootPower);
    // The pointer turns by the angle on the screen, whereas the shot uses the world yaw stored
    // above.
    shootPointer->SetRotation(GetAimAngleScreen(point));
    shootPointer->SetFinger(PointAtBallHeight(point));
}

// Linear in the squared distance, which leaves much room for gentle putts.
float Ball::GetAimPower(Vec2 point) const {
    // With limits of 10 and 100 pixels, stored as 100 and 10000, a drag of 50 pixels gives (2500 -
    // 100) / 9900, about 0.24: half the full drag is a quarter of the power.
    return InverseLerp(minSqrMagnitude, maxSqrMagnitude, SqrLength(point - ScreenPosition()));
}

float Ball::GetAimAngle(Vec2 point) const {
    return YawOf(PointAtBallHeight(point) - transform().position());
}

float Ball::GetAimAngleScreen(Vec2 point) const {
    const Vec2 drag = point - ScreenPosition();
    return drag.x < 0 ? -Angle(drag, Vec2(0, 1)) : Angle(drag, Vec2(0, 1));
}

Vec2 Ball::GetAimPoint(float power, float angle) const {
    const Vec2 ahead = Camera::main()->WorldToScreen(transform().position() + YawToDirection(angle));
    // Undoes GetAimPower: the power is mapped back between the squared limits, and the root gives
    // pixels. It needs the limits of a started aim.
    const float distance = std::sqrt(Lerp(minSqrMagnitude, maxSqrMagnitude, power));
    return ScreenPosition() + Normalized(ahead - ScreenPosition()) * distance;
}

void Ball::TryShoot() {
    if (shootPower <= 0) return CancelAim();
    Shoot(shootPower, shootAngle);
    StopAim();
}

void Ball::CancelAim() {
    Log::Info("[Ball] Cancel Shoot!");
    if (IsLaserArmed()) EventsController::Broadcast(EventsType::StopLaser);
    StopAim();
}

void Ball::StopAim() {
    ballTouchArea->Show();
    shootPointer->Cancel();
}

void Ball::Shoot(float power, float angle) {
    EventsController::Broadcast(EventsType::ActivateDeactivateLaser, false);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::hitBall);
    // Recorded before the impulse, so that the ball can return to where it lay. `previousOrigin`
    // keeps the place of the last shot even after the stack has given it up.
    previousOrigin = position();
    previousPositions.push_back(previousOrigin);
    previousForce = GetShootForce(power, angle);
    body->AddForce(previousForce, ForceMode::Impulse);
    LevelController::instance().SetState(LevelState::Shooting);
}

Quat Ball::GetAimRotation(float angle) {
    return AngleAxis(angle, Axis::UP);
}

Vec3 Ball::PowerToForce(float power) {
    // BACK sends the ball away from the finger, and the lower bound gives even the weakest shot a
    // force of SHOOT_FORCE_MIN.
    return Axis::BACK * std::max(Settings().SHOOT_FORCE_MAX * power, Settings().SHOOT_FORCE_MIN);
}

Vec3 Ball::GetShootForce(float power, float angle) {
    // Wrapping makes equal directions equal numbers: -90 degrees becomes -9000 steps, then 27000,
    // and so 270 degrees.
    const float angleSteps = Repeat(std::round(angle * ANGLE_STEPS_PER_DEGREE), 360 * ANGLE_STEPS_PER_DEGREE);
    return GetAimRotation(angleSteps / ANGLE_STEPS_PER_DEGREE) *
           PowerToForce(std::round(power * POWER_STEPS) / POWER_STEPS);
}

void Ball::CheckToStop() {
    // A broken ball is hidden and frozen; a stop reported now would change the level's state
    // before it is put back.
    if (IsDestroyed) return;
    const auto result = stopDetector->CheckForBallSleep();
    if (result == BallPutToSleep::SleepResult::ground) {
        body->Sleep();
        LevelController::instance().SetState(LevelState::Aiming);
    } else if (result == BallPutToSleep::SleepResult::outofbounds) {
        LevelController::instance().SetState(LevelState::OutOfBounds);
    }
}

void Ball::ToPosition(Vec3 position) {
    // Undoes what drowning and hiding the mesh may have left behind, so that a ball placed here
    // can be seen and collides again.
    IsDrown = false;
    mesh->SetEnabled(true);
    sphere->SetIsTrigger(false);
    body->SetPosition(position);
    body->Sleep();
}

void Ball::ToStartPosition() {
    ToPosition(LevelController::instance().StartBallPosition(true) + Axis::UP * START_LIFT);
}

void Ball::ToPreviousPosition() {
    // After shots from A and then B, the first call returns to B, the second to A, and a third to
    // the start.
    if (previousPositions.empty()) return ToStartPosition();
    ToPosition(previousPositions.back());
    previousPositions.pop_back();
}

void Ball::FreezePosition(bool freeze) {
    body->SetFrozen(freeze);
}

void Ball::SetPhysic(bool enable) {
    body->SetIsKinematic(!enable);
}

void Ball::SetVisible(bool visible) {
    gameObject().SetActive(visible);
}

void Ball::ApearAnimation() {
    // The tween moves the ball alone until Apear gives it back to the physics. Meanwhile the stop
    // detector sees a kinematic body and keeps answering `roll`.
    SetPhysic(false);
    SetVisible(true);
    // The names contain the object's own, so a restart stops the earlier tweens of this ball and
    // leaves those of differently named balls running.
    const std::string move = gameObject().name + "_move";
    const std::string scale = gameObject().name + "_scale";
    Tween::StopByName(move);
    Tween::StopByName(scale);
    Tween::ScaleFrom(gameObject(), Vec3(0), APPEAR_GROW_TIME).Named(scale).Eased(Ease::InQuad);
    // The drop ends where the ball is now, so it must be in its final place before this call.
    Tween::MoveFrom(gameObject(), transform().position() + Axis::UP * APPEAR_HEIGHT, APPEAR_DROP_TIME)
        .Named(move)
        .Eased(Ease::InQuad)
        .OnUpdate([this] { CheckIsUnderTrack(); })
        .OnComplete([this] { Apear(); });
}

}  // namespace Golf::World
