#include "drive/LevelCommands.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/hole/FinishHole.h"
#include "course/level/LevelController.h"
#include "course/props/PropClock.h"
#include "course/quests/QuestManager.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartBase.h"
#include "drive/Commands.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Drive {
namespace {

using namespace Golf::World;

constexpr double LONGEST_WAIT = 30;
constexpr double TIME_ROUNDING = 1e-3;
// With the camera this close to the ball, the ball is well inside the screen at any zoom.
constexpr float IN_VIEW_DISTANCE = 0.5f;
// Shares of the screen.
constexpr Vec2 SWIPE_FROM{0.3f, 0.25f};
constexpr Vec2 SWIPE_TO{0.7f, 0.25f};
constexpr float PRESS_OFFSET = 0.02f;

// Null until a level has started.
LevelController* RunningLevel() {
    return LevelController::isExist() && LevelController::instance().currentState() ? &LevelController::instance()
                                                                                    : nullptr;
}

Vec2 OnScreen(const Ball& ball) {
    return Camera::main()->WorldToScreen(ball.transform().position());
}

// It depends on neither yaw nor zoom, so that a replay takes the same number of frames on every screen.
bool IsReadyToShoot() {
    LevelController* level = RunningLevel();
    if (!level || level->state() != LevelState::Aiming || !level->currentState()->isReady) return false;
    return glm::distance(level->cameraController().transform().position(), level->ball().position()) < IN_VIEW_DISTANCE;
}

bool IsLevelOver() {
    const LevelController* level = RunningLevel();
    return !level || level->state() == LevelState::InHole || level->state() == LevelState::Lose;
}

// The first level's tutorial keeps the ball locked until the player has done this.
void SwipeCamera(Driver& driver) {
    driver.Pointer(TouchPhase::Began, SWIPE_FROM * Screen::size());
    driver.Pointer(TouchPhase::Moved, Lerp(SWIPE_FROM, SWIPE_TO, 0.5f) * Screen::size());
    driver.Pointer(TouchPhase::Ended, SWIPE_TO * Screen::size());
}

// Frames and physics steps fall together every six frames. A release in the frame after that meets the same steps
// whatever went before. The pull takes one frame, so it must begin one frame short of a step.
bool IsTimeToPull(std::optional<double> releaseTime) {
    if (!Clock::IsSimulated()) return true;
    const double lead = Time::stepFraction() * Time::FIXED_DELTA_TIME + Driver::FRAME;
    if (std::abs(lead - Time::FIXED_DELTA_TIME) > TIME_ROUNDING) return false;
    if (!releaseTime) return true;
    const double time = PropClock::Of(RunningLevel()->track().gameObject()).time() + lead;
    if (time > *releaseTime + TIME_ROUNDING) throw CommandError("The time for this shot has passed");
    return time > *releaseTime - TIME_ROUNDING;
}

template <class Vector>
Json List(const Vector& vector) {
    Json list = Json::Array();
    for (int i = 0; i < Vector::length(); ++i) list.Append(vector[i]);
    return list;
}

}  // namespace

void Shoot(Driver& driver, const Json& command, Json&) {
    const float fingerYaw = Argument<float>(command, "yaw") + 180;
    const float power = Argument<float>(command, "power");
    if (power <= 0 || power > 1) throw CommandError("The power must be above 0 and at most 1");
    driver.StepUntil([] { return IsReadyToShoot() || IsLevelOver(); }, LONGEST_WAIT);
    if (!IsReadyToShoot()) throw CommandError("There is no ball to shoot now");

    const Handle<LevelController> level = RunningLevel();
    const Handle<Ball> ball = level->ball();
    // Any frame may be the one in which a load takes the level away.
    const auto requireLevel = [&] {
        if (!level || IsLevelOver()) throw CommandError("The level ended before the shot");
    };
    if (ball->isDisableShooting) SwipeCamera(driver);
    requireLevel();

    // Pressed on the ball's far side, so that even the gentlest pull is long enough to count as a drag.
    const Vec2 ahead = Camera::main()->WorldToScreen(ball->transform().position() - YawToDirection(fingerYaw));
    driver.Pointer(TouchPhase::Began,
                   OnScreen(*ball) + Normalized(ahead - OnScreen(*ball)) * PRESS_OFFSET * Screen::size().y);
    const auto releaseTime = command.Has("at") ? std::optional(Argument<double>(command, "at")) : std::nullopt;
    driver.StepUntil([&] { return IsLevelOver() || IsTimeToPull(releaseTime); }, LONGEST_WAIT);
    requireLevel();
    const Vec2 pulled = ball->GetAimPoint(power, fingerYaw);
    driver.Pointer(TouchPhase::Moved, pulled);
    driver.Pointer(TouchPhase::Ended, pulled);
    if (!level || level->state() == LevelState::Aiming) throw CommandError("The touch did not reach the ball");
}

bool IsLevelInState(const Json& name) {
    const auto state = ParseEnum<LevelState>(name.AsString());
    if (!state) throw CommandError("There is no level state " + name.Dump());
    return RunningLevel() && RunningLevel()->state() == *state;
}

Json DescribeLevel() {
    LevelController* level = RunningLevel();
    if (!level) return nullptr;
    const LevelData& data = level->data();
    return Json::Object{{"number", data.levelNum},
                        {"state", EnumName(level->state())},
                        {"hits", data.hits},
                        {"hitsUsed", data.hitsUsed},
                        {"score", data.score},
                        {"stars", data.GetStars()},
                        {"quest", EnumName(Golf::QuestManager::instance().status())},
                        {"ball", List(level->ball().position())},
                        {"ballScreen", List(OnScreen(level->ball()))},
                        {"hole", List(level->track().finishHole->restingPlace())}};
}

}  // namespace Drive
