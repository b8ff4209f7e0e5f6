/*
 * Draws the aim line by casting rays against the border layer and bouncing them until the length
 * is used up. Events drive it: one arms or disarms it, others show and hide it, and another sets
 * its direction and length. The isActive flag means armed, while the renderer's enabled flag means
 * visible, and only a visible line is redrawn each frame.
 */
#include "course/powerups/BallLaser.h"

#include "course/data/GameLayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float FULL_LENGTH = 5;  // at full power
constexpr float BOUNCINESS = 0.99f;
// A line caught in a narrow corner would otherwise never use up its length.
constexpr int MAX_REFLECTIONS = 16;

}  // namespace

void BallLaser::OnEnable() {
    EventsController::AddListener(EventsType::ActivateDeactivateLaser, this, &BallLaser::ActivateDeactivateLaser);
    EventsController::AddListener(EventsType::StartLaser, this, &BallLaser::StartLaser);
    EventsController::AddListener(EventsType::StopLaser, this, &BallLaser::StopLaser);
    EventsController::AddListener(EventsType::SetLineAngleAndLenght, this, &BallLaser::SetAngleAndLenght);
}

void BallLaser::OnDisable() {
    EventsController::RemoveListener(EventsType::ActivateDeactivateLaser, this, &BallLaser::ActivateDeactivateLaser);
    EventsController::RemoveListener(EventsType::StartLaser, this, &BallLaser::StartLaser);
    EventsController::RemoveListener(EventsType::StopLaser, this, &BallLaser::StopLaser);
    EventsController::RemoveListener(EventsType::SetLineAngleAndLenght, this, &BallLaser::SetAngleAndLenght);
}

void BallLaser::Start() {
    mLineRenderer->SetEnabled(false);
    RedrawLaser();
}

void BallLaser::Update() {
    if (mLineRenderer->enabled()) RedrawLaser();
}

void BallLaser::ActivateDeactivateLaser(bool state) {
    // Disarming also hides the line and stops its sound; arming alone shows nothing until
    // StartLaser comes.
    if (isActive && !state) StopLaser();
    isActive = state;
}

void BallLaser::StartLaser() {
    if (isActive) mLineRenderer->SetEnabled(true);
}

// Leaves isActive alone, so an armed laser shows again at the next StartLaser.
void BallLaser::StopLaser() {
    mLineRenderer->SetEnabled(false);
    SoundsAndMusicHolder::instance().StopSound(SoundIds::laserActive);
}

// The aim's angle points at the finger, and the ball leaves the other way.
void BallLaser::SetAngleAndLenght(float angle, float power) {
    transform().SetEulerAngles({0, angle - 180, 0});
    laserLenght = power * FULL_LENGTH;
}

void BallLaser::RedrawLaser() {
    std::vector<Vec3>& points = mLineRenderer->positions;
    points.assign(1, transform().position());
    Vec3 direction = transform().forward();
    float remaining = laserLenght;
    // At most 17 rays are cast, the first and one for each of 16 reflections. If the last one
    // still hits, the line ends at that wall.
    for (int reflections = 0; reflections <= MAX_REFLECTIONS; ++reflections) {
        const auto hit = Physics::Raycast(points.back(), direction, remaining, MaskOf(GameLayer::BORDER_ID));
        points.push_back(hit ? hit->point : points.back() + direction * remaining);
        if (!hit) return;
        // Scaling the normal by 0.99 scales the reflection term by 0.99 squared, so about 96% of
        // the speed into the wall comes back and the line leaves slightly flatter than a mirror
        // would send it. Normalizing restores unit length, which the distances rely on.
        direction = Normalized(glm::reflect(direction, hit->normal * BOUNCINESS));
        remaining -= hit->distance;
    }
}

}  // namespace Golf::World
