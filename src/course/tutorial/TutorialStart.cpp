/*
 * Leads the player through two lessons, turning the camera and then aiming, and ends with the
 * first shot. Changes of the level's state and touch events move it on, and `reached` decides
 * which of them count at a given moment. Each lesson goes through Teach, which stores the stage,
 * shows the hand and schedules a text hint. Shooting is blocked during the camera lesson, and
 * camera rotation during the aiming lesson until EndTutorial gives it back.
 */
#include "course/tutorial/TutorialStart.h"

#include "course/ball/Ball.h"
#include "course/ball/BallHalo.h"
#include "course/camera/CameraController.h"
#include "course/hud/ILevelHud.h"
#include "course/level/LevelController.h"
#include "engine/core/EnumName.h"
#include "engine/motion/Animator.h"
#include "engine/storage/Localization.h"
#include "foundation/input/TouchListener.h"
#include "foundation/progress/ProgressManager.h"
#include "services/analytics/Analytics.h"

namespace Golf {

using Services::Analytics;
using World::LevelController;
using World::LevelState;

namespace {

constexpr float HINT_DELAY = 0.5f;
constexpr float HINT_TIME = 5;
constexpr float CAMERA_TURN_TIME = 1;
constexpr float LEAST_SWIPE = 5;  // pixels to the right

LevelController& Level() {
    return LevelController::instance();
}

World::IMessageLine& Message() {
    return Level().hud().messageLine();
}

void HideMessage() {
    if (Message().isShowing()) Message().HideAnimated();
}

// The touch area must be active before it is shown, hence the order.
void AllowShooting(bool isAllowed) {
    World::Ball& ball = Level().ball();
    ball.isDisableShooting = !isAllowed;
    ball.ballTouchArea->gameObject().SetActive(isAllowed);
    if (isAllowed) ball.ballTouchArea->Show();
}

void SetFixedCamera() {
    Level().cameraController().AllowRotation = false;
    Level().cameraController().RotateTo(TutorialStart::CAMERA_ANGLE, CAMERA_TURN_TIME);
}

}  // namespace

// The stage in the saved progress, whereas `reached` belongs to this object.
TutorialStart::Stage TutorialStart::stage() {
    return static_cast<Stage>(ProgressManager::playerData().Tutorial.StartStage);
}

// `reached` is set even if the saved stage already matches, because the event handlers rely on it.
// Repeating a lesson thus causes no further save.
void TutorialStart::SetStage(Stage next) {
    reached = next;
    if (next == stage()) return;
    ProgressManager::playerData().Tutorial.StartStage = static_cast<int>(next);
    ProgressManager::SaveTutorial();
}

void TutorialStart::OnEnable() {
    Utilites::TouchListener::Add(this);
    Level().OnStateChange.Add(this, &TutorialStart::OnStateChange);
}

void TutorialStart::OnDisable() {
    Utilites::TouchListener::Remove(this);
    // The level may already be gone when this is disabled, so it is asked for only if it exists.
    if (LevelController::isExist()) Level().OnStateChange.RemoveAll(this);
}

void TutorialStart::Start() {
    // Starts over from the first stage, whatever stage was saved.
    SetStage(Stage::start);
    Analytics::SendTutorialStart();
    Analytics::SendTutorialStage(EnumName(Stage::start));
}

void TutorialStart::OnStateChange(World::LevelStateBase& state) {
    // The check on `reached` keeps later returns to Aiming from restarting the camera lesson.
    if (state.State() == LevelState::Aiming && reached == Stage::start) ShowMoveCamera();
    if (state.State() == LevelState::Shooting && reached == Stage::aim) StartCoroutine(EndTutorial());
}

void TutorialStart::ShowMoveCamera() {
    AllowShooting(false);
    Teach(Stage::moveCamera, HAND_MOVE_CAMERA, "tutorial_drag_camera");
}

void TutorialStart::ShowAim() {
    // Clears the old message, since ShowHint puts up no text while another one is showing.
    HideMessage();
    SetFixedCamera();
    AllowShooting(true);
    Teach(Stage::aim, HAND_AIM, "tutorial_aim_drag");
}

Routine TutorialStart::EndTutorial() {
    // Cancels a hint that is still waiting, which could otherwise appear after the end.
    hint.Stop();
    co_await NextFrame();
    SetStage(Stage::end);
    Level().cameraController().AllowRotation = true;
    animatorHand->gameObject().SetActive(false);
    HideMessage();
    Analytics::SendTutorialComplete();
}

void TutorialStart::Teach(Stage lesson, const char* gesture, const char* hintTerm) {
    SetStage(lesson);
    ShowHand(gesture);
    Analytics::SendTutorialStage(EnumName(lesson));
    // Stops the previous hint, so that at most one is pending when a lesson is repeated quickly.
    hint.Stop();
    hint = StartCoroutine(ShowHint(hintTerm));
}

Routine TutorialStart::ShowHint(const char* term) {
    co_await Seconds(HINT_DELAY);
    // Checked after the delay, so a message that has come up meanwhile is left alone.
    if (!Message().isShowing()) Message().ShowAnimated(Localization::Text(term), HINT_TIME);
}

void TutorialStart::ShowHand(const char* gesture) {
    isHandShowing = true;
    animatorHand->gameObject().SetActive(true);
    animatorHand->SetTrigger(gesture);
}

void TutorialStart::HideHand() {
    // Clears the flag while reading it, so the hide trigger fires once for each time the hand is
    // shown.
    if (std::exchange(isHandShowing, false)) animatorHand->SetTrigger(HAND_HIDE);
}

void TutorialStart::OnBeginDrag(const PointerEvent& event) {
    startPosition = event.position;
}

// Moves on in the middle of a drag once the camera has turned past the angle. ShowAim shows the
// hand again, so releasing that same drag finds `isHandShowing` set and does nothing.
void TutorialStart::OnDrag(const PointerEvent& /*event*/) {
    if (reached == Stage::moveCamera && Level().cameraController().yaw() > CAMERA_ANGLE) ShowAim();
}

void TutorialStart::OnPointerDown(const PointerEvent& /*event*/) {
    HideHand();
}

void TutorialStart::OnPointerUp(const PointerEvent& event) {
    if (reached == Stage::moveCamera) {
        // The swipe must exceed 5 pixels: from 100 to 106 moves on, from 100 to 105 repeats the
        // lesson.
        event.position.x > startPosition.x + LEAST_SWIPE ? ShowAim() : ShowMoveCamera();
    } else if (reached == Stage::aim && !isHandShowing) {
        // The player has pressed since the hand appeared but the stage is still aiming, so the
        // lesson is shown again.
        ShowAim();
    }
}

}  // namespace Golf
