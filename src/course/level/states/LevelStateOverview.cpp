/*
 * Plays the intro as one coroutine started on entry: the track builds up, sounds are queued, the
 * ball or balls appear, and the level moves on to aiming. With a battle it goes through
 * IntroduceBattle instead of the plain ball drop, and that waits in turn for the camera flight,
 * the synchronised start and the countdown. The isReady flag stays down during all of this, so
 * taps are ignored until the intro has run its course. OnExit hands the ball or balls to physics
 * and stops the coroutine through the handle kept at entry.
 */
#include "course/level/states/LevelStateOverview.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/hole/FinishHole.h"
#include "course/hud/IBattleHud.h"
#include "course/hud/IQuestHud.h"
#include "course/level/LevelController.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartStart.h"
#include "course/versus/BattleStart.h"
#include "course/versus/IBattle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Localization.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float BUILD_UP_LEAD = 0.5f;
constexpr float LAYOUT_SOUND_DELAYS[] = {0, 0.3f, 0.5f};
constexpr float DROP_SOUND_DELAY = 1.9f;
constexpr float BALL_DROP_TIME = 2;

constexpr float FLY_OVER_DELAY = 1;
constexpr float ZOOM_OUT_TIME = 2;
constexpr float PAUSE_AT_START = 1;
constexpr float PAUSE_AT_HOLE = 0.5f;
constexpr float FLIGHT_TIME = 3;
constexpr float WAY_BACK_FACTOR = 1.5f;
constexpr float WAY_BACK_LEAST_TIME = 0.2f;
constexpr float WAY_BACK_TIME_PER_UNIT = 0.1f;
constexpr float START_AFTER_READY = 10;

// From the start, through the middle of the course, to the hole.
std::vector<Vec3> FindPathByCentroid(const TrackConstructor& track) {
    // The middle point is the plain average of the parts' start positions: parts at x = 0, 1 and 8
    // give x = 3. It need not lie on the track.
    Vec3 sum(0);
    for (const auto& part : track.parts) sum += part->startPosition();
    return {track.partStart->startPosition(), sum / static_cast<float>(track.parts.size()),
            track.finishHole->parentPart->startPosition()};
}

// The path is taken by value because the coroutine's frame must own it across the waits.
// Smoothstep eases both ends: with a time of 3, a timer of 0.75 gives about 0.16 of the way and
// 1.5 gives half.
Routine MoveByPath(Handle<GameObject> target, std::vector<Vec3> path, float time) {
    for (float timer = 0; timer <= time; timer += Time::deltaTime()) {
        Tween::PutOnPath(*target, path, glm::smoothstep(0.f, time, timer));
        co_await NextFrame();
    }
    // Frames seldom land exactly on the end time, so the target is put on the last point here.
    Tween::PutOnPath(*target, path, 1);
}

}  // namespace

void LevelStateOverview::OnEnter(LevelStateBase* /*previous*/) {
    Time::AlignFixedSteps();
    overview = level.StartCoroutine(OverwiewHole());
}

Routine LevelStateOverview::OverwiewHole() {
    level.cameraController().RotateStart();
    level.track().transform().SetLocalScale(1);
    level.track().BuildLevelAnimation();
    if (level.battle()) {
        level.battle()->ForBothPlayers(
            [this](IBattlePlayer& player, bool isLocal) { player.BallToPosition(level.StartBallPosition(isLocal)); });
    }
    co_await Seconds(BUILD_UP_LEAD);

    for (const float delay : LAYOUT_SOUND_DELAYS)
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::golfCourseLayout, delay);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::dropBall, DROP_SOUND_DELAY);
    if (level.battle()) {
        co_await IntroduceBattle();
    } else {
        level.ball().ApearAnimation();
        co_await Seconds(BALL_DROP_TIME);
    }
    // Raised before the change of state; until then OnPointerClick does nothing but log.
    isReady = true;
    level.SetState(LevelState::Aiming);
}

Routine LevelStateOverview::IntroduceBattle() {
    IBattle& battle = *level.battle();
    co_await Seconds(FLY_OVER_DELAY);
    battle.SetBallsVisible(true, true);
    battle.ForBothPlayers([](IBattlePlayer& player, bool) { player.BallSetName(" "); });
    co_await OverviewCourseAnimation(FLIGHT_TIME, WAY_BACK_FACTOR);

    // The flight has just given the camera back its earlier target. From here it follows the local
    // ball, whatever it followed before.
    level.cameraController().target = level.ball().gameObject();
    battle.ForBothPlayers([](IBattlePlayer& player, bool isLocal) {
        player.BallSetName(isLocal ? Localization::Text("label_you") : "");
    });
    // Lives in this routine's frame, so the same object serves both the synchronised start and the
    // countdown.
    BattleStart start(battle, level.hud().messageLine());
    co_await start.SyncStart(START_AFTER_READY);
    if (battle.localPlayer()) battle.localPlayer()->MarkPlaying();
    co_await start.StartCount();
    co_await NextFrame();
}

Routine LevelStateOverview::OverviewCourseAnimation(float timeForward, float timeBack) {
    const std::vector<Vec3> path = FindPathByCentroid(level.track());
    const std::vector<Vec3> pathBack{path.back(), path.front()};
    const float distanceBack = glm::distance(path.back(), path.front());

    CameraController& camera = level.cameraController();
    GameObject& flier = GameObject::Create("tempTarget");
    flier.transform().SetPosition(path.front());
    // Points the camera at the temporary flier and keeps the earlier target, to be restored after
    // the flight.
    const Handle<GameObject> followed = std::exchange(camera.target, flier);
    allowCameraRotation = camera.AllowRotation = false;
    camera.ScaleTo(camera.MaxScale, ZOOM_OUT_TIME);
    co_await Seconds(PAUSE_AT_START);

    co_await MoveByPath(flier, path, timeForward);
    co_await Seconds(PAUSE_AT_HOLE);
    // The way back is a straight line whose time grows with its length: 10 units take 0.2 + 1.5 *
    // 10 * 0.1 = 1.7 seconds. The fixed 0.2 keeps the time above zero even if start and hole
    // coincide, as smoothstep needs two different edges.
    co_await MoveByPath(flier, pathBack, WAY_BACK_LEAST_TIME + timeBack * distanceBack * WAY_BACK_TIME_PER_UNIT);
    camera.ResetScale();
    co_await NextFrame();

    allowCameraRotation = camera.AllowRotation = true;
    // The camera must let go of the flier before the flier is destroyed.
    camera.target = followed;
    Destroy(flier);
}

void LevelStateOverview::OnPointerClick(const PointerEvent& /*event*/) {
    Log::Info("[LevelState Overview] Stop Overview! isReady = {}", Log::Bool(isReady));
    if (!isReady) return;
    level.track().StopBuildLevelAnimation();
    level.SetState(LevelState::Aiming);
}

void LevelStateOverview::OnExit(LevelStateBase& /*next*/) {
    // From here on the same gestures give the same game, however long the run has lasted.
    Time::AlignFixedSteps();
    // A battle switches on physics for both players' balls, a solo level for its single one. The
    // two kinds of level also have separate HUDs, so each shows its own top panel.
    if (level.battle()) {
        level.battle()->ForBothPlayers([](IBattlePlayer& player, bool) { player.BallSetPhysic(true); });
        level.uiMultiplayer().ShowTopPanel(true);
    } else {
        level.ball().SetPhysic(true);
        level.ui().ShowPanel(IQuestHud::Panel::TopInGame, true);
        level.cameraController().ResetRotation();
    }
    overview.Stop();
    EventsController::Broadcast(EventsType::OnFirstHit);
}

}  // namespace Golf::World
