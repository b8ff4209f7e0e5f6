/*
 * Takes a battle's course from its start to the result window. StartBattleMode puts out the coins
 * and leads into the overview. A player's course then ends by a finish, through
 * OnLocalPlayerFinished, or by the clock, which CheckTimeLimit watches; both ways go through
 * CompleteLevelForLocal. BattleNextLevel and BattleEndGame work out the result and show it. The
 * battle's finished flags and the round's IsTimeUp keep an ending from being handled twice.
 */
#include "course/level/BattleFlow.h"

#include "course/ball/Ball.h"
#include "course/ball/BallHalo.h"
#include "course/ball/ShootPointer.h"
#include "course/camera/CameraController.h"
#include "course/hud/IBattleHud.h"
#include "course/items/pickups/CoinsSpawner.h"
#include "course/items/pickups/PickUpCoin.h"
#include "course/level/LevelController.h"
#include "course/track/TrackConstructor.h"
#include "course/versus/IBattle.h"
#include "engine/core/Log.h"
#include "engine/draw2d/Markup.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventsController.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/analytics/Analytics.h"

namespace Golf::World {

using Services::Analytics;

namespace {

constexpr const char* GHOST_COIN_PATH = "Prefabs/PickUps/[PickUp] CoinGhost";
constexpr Vec3 BATTLE_CAMERA_OFFSET{0, 0.05f, 0};
constexpr float OVERVIEW_DELAY = 1;
constexpr float RESULT_DELAY = 2;
constexpr float UNTIL_REPLACED = 100;

}  // namespace

// Dereferences without a test, so the callers need a running battle.
IBattle& BattleFlow::battle() const {
    return *level.battle();
}

Routine BattleFlow::StartBattleMode() {
    level.cameraController().target->transform().SetRotation({}).SetPosition(level.StartBallPosition(true) +
                                                                             BATTLE_CAMERA_OFFSET);
    // The coins come first: they note their place in the world, which a course of no size does not have.
    SpawnCoinPacks();
    AddGhostCoins();
    level.track().transform().SetLocalScale(0);
    battle().BattleArenaLoaded();
    battle().SetBallsVisible(false, false);  // There is no floor under them yet.
    co_await Seconds(OVERVIEW_DELAY);

    level.SetState(LevelState::Overview);
    LevelController::StopAllMusic();
    SoundsAndMusicHolder::instance().PlayMusic(SoundIds::BattleMode);
}

void BattleFlow::SpawnCoinPacks() {
    const auto spawners = level.track().gameObject().GetComponentsInChildren<CoinsSpawner>();
    if (spawners.empty()) return;
    // Only the first spawner's packs are counted. All spawners get the same index, and one with a
    // shorter list clamps it in SpawnCoins.
    const auto packCount = static_cast<float>(spawners.front()->coinsPacks.size());
    // The number comes from the battle and not from a local generator, because both phones must
    // show the same pack. With three packs, 0.7 gives 2.1, which is cut to index 2.
    const int index = static_cast<int>(battle().NextRandom() * packCount);
    for (CoinsSpawner* spawner : spawners) spawner->SpawnCoins(index);
}

// Each player has coins of their own to collect: these are the opponent's.
void BattleFlow::AddGhostCoins() {
    // Has to run after SpawnCoinPacks, so that the coins of the packs get their ghosts too.
    for (PickUpCoin* coin : level.track().gameObject().GetComponentsInChildren<PickUpCoin>()) {
        Instantiate(Resources::Get(GHOST_COIN_PATH), coin->gameObject().parent(), [coin](GameObject& ghost) {
            const Transform& place = coin->transform();
            // The local values can be copied as they are, because the ghost has the same parent as
            // its coin.
            ghost.transform()
                .SetLocalPosition(place.localPosition())
                .SetLocalRotation(place.localRotation())
                .SetLocalScale(place.localScale());
        });
    }
}

void BattleFlow::OnLocalPlayerFinished() {
    // The course is completed once; a repeated report of the finish stops here.
    if (battle().IsLocalFinnished()) return;
    battle().CompleteLevelForLocal();
    // The finish has been passed on by now. Without a round, or once its time is up, only the
    // message is left out, so that it does not replace the one about the time.
    if (!battle().round() || battle().round()->IsTimeUp()) return;

    const std::string time = fmt::format("<size=100%>Time: {:.1f} sec", battle().localPlayer()->TimePlayed());
    IMessageLine& message = level.hud().messageLine();
    // With the opponent finished or gone there is nobody to wait for, and the message goes after
    // its usual time. Otherwise it stays long enough for another message to take its place.
    if (battle().IsAllPlayerFinished() || !battle().opponentPlayer()) {
        message.ShowAnimated("<size=60%>YOU MADE IT!\n" + time, LevelController::MESSAGE_TIME);
    } else {
        // The nickname is escaped because the line reads markup such as the size tags below, and a
        // name could contain the same signs.
        const std::string waiting =
            fmt::format("WAITING FOR {}...", EscapeMarkup(battle().opponentPlayer()->Nickname()));
        message.ShowAnimated("<size=60%>FIRST TO HOLE!\n" + time, waiting, UNTIL_REPLACED);
    }
}

void BattleFlow::CheckTimeLimit() {
    IBattleRound* round = battle().round();
    // OnBattleTimesUp marks the round first, so the test of IsTimeUp makes this happen once a
    // round, although it is asked each frame.
    if (round && !round->IsTimeUp() && !battle().IsAllPlayerFinished() && round->TimeLeft() <= 0)
        OnBattleTimesUp(*round);
}

void BattleFlow::OnBattleTimesUp(IBattleRound& round) {
    round.MarkTimeUp();
    level.hud().messageLine().ShowAnimated("TIME IS UP...", LevelController::MESSAGE_TIME);

    if (!battle().IsLocalFinnished()) {
        // Comes before CompleteLevelForLocal, so that the course is completed with the corrected
        // time.
        if (battle().opponentPlayer() && battle().opponentPlayer()->IsFinished()) CapTimePlayed(round);
        battle().CompleteLevelForLocal();
        round.ClearHitsUsed();
        // Drops a shot that is being aimed, for the course is over for this player.
        level.ball().shootPointer->Cancel();
        level.ball().ballTouchArea->Hide();
        // This state also serves a course that ended without the ball in the hole, as UpdateState
        // does not let an ordinary request leave it.
        level.SetState(LevelState::InHole);
        Analytics::SendEvent(round.IsTimeDecreased() ? "battle_level_times_up" : "battle_level_full_times_up",
                             Analytics::PARAM_LEVEL, Core::GameFlow::CurrentLevel());
    }
    // Also reached when the local player had finished in time, so the event and the sound come in
    // both cases.
    EventsController::Broadcast(EventsType::OnTimesUp);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::levelFailed);
}

// Whoever runs out of time loses the course by the arena's allowance, however late the news of the finish came.
void BattleFlow::CapTimePlayed(IBattleRound& round) {
    const IBattlePlayer& local = *battle().localPlayer();
    const IBattlePlayer& opponent = *battle().opponentPlayer();
    // If the opponent took 40 seconds and the limit is 15, the cap is 55. A local time of 58 is
    // then set to 55; one of 50 is kept, unless the round's time was decreased, when it becomes 55
    // as well.
    const float cap = opponent.TimePlayed() + round.LevelTimeDecreaseLimit();
    // The timer stops first, so that the time does not run on between the comparison and the
    // correction.
    round.PauseTimer();
    if (!round.IsTimeDecreased() && local.TimePlayed() <= cap) return;

    Log::Info("[LEVEL] Fix MySelf TimePlayed: {} -> {} sec", local.TimePlayed(), cap);
    round.FixTimePlayed(cap);
    Log::Info("[LEVEL] MySelf TimePlayed: {} sec", local.TimePlayed());
    Log::Info("[LEVEL] Opponent TimePlayed: {} sec", opponent.TimePlayed());
}

Routine BattleFlow::BattleNextLevel() {
    co_await Seconds(RESULT_DELAY);

    // The result has to be worked out before the window that shows it opens.
    battle().CaluclateResult();
    IBattleHud& hud = level.uiMultiplayer();
    hud.messageLine().Hide();
    hud.HideTopPanel(false);
    hud.OpenResultWindow();
    LevelController::StopAllMusic();
}

Routine BattleFlow::BattleEndGame() {
    co_await BattleNextLevel();
    // Ending the match makes the opponent leave, which is no news by now.
    level.uiMultiplayer().messageLine().Hide();
}

}  // namespace Golf::World
