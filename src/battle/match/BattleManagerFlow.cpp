// BattleManager: from the agreement on the courses to each course's finish.
#include <algorithm>

#include "battle/match/BattleManager.h"
#include "battle/match/LevelAgreement.h"
#include "battle/records/BattleRandom.h"
#include "foundation/flow/GameFlow.h"
#include "services/analytics/Analytics.h"

namespace Golf::Battle {

using Services::Analytics;

namespace {

constexpr const char* PARAM_ARENA = "arena";

// Gives an empty text for a player who is absent or has not proposed yet.
std::string TextOf(const BattlePlayerPtr& player) {
    return player && player->LevelsMessage ? player->LevelsMessage->ToJson() : "";
}

}  // namespace

// Runs after either side's proposal is stored. The first call finds the other one missing and only
// logs; the second makes the session.
void BattleManager::CheckIsLevelsSynced() {
    const auto hasProposed = [](const BattlePlayerPtr& player) { return player && player->LevelsMessage; };
    if (!hasProposed(LocalPlayer) || !hasProposed(OpponentPlayer)) {
        return Log("Waiting for Levels Sync message... _levelsLocal = {}, _levelsOpponent = {}", TextOf(LocalPlayer),
                   TextOf(OpponentPlayer));
    }
    // Proposals stay with their players, so a repeated call gets this far. Going on would replace
    // the session and lose the records of the courses played.
    if (Session) return LogWarning("BattleSession already created!");

    const auto agreed = LevelAgreement::Choose(*LocalPlayer->LevelsMessage, *OpponentPlayer->LevelsMessage, *Arena);
    CreateNewBattleSession(agreed.Levels);
    BattleRandom::Init(agreed.RandomList);
}

void BattleManager::CreateNewBattleSession(const std::vector<int>& numbers) {
    Log("BattleSession creating... Levels: {}", fmt::join(numbers, ", "));
    Session = std::make_shared<BattleSession>(Arena, match ? match->Id() : "",
                                              World::TracksContainer::instance().GetTracksListByID(numbers),
                                              std::vector{LocalPlayer, OpponentPlayer});
    // Callers take a null CurrentLevel() to mean that there is no battle. Dropping a session
    // without a course also lets a later CheckIsLevelsSynced try again.
    if (!CurrentLevel()) Session.reset();
}

void BattleManager::BattleArenaLoaded() {
    // Cleared before the local player turns `Ready`: OnPlayerReady returns early while a moment is
    // set, so the last course's value would keep OnAllPlayersReady from being raised for this one.
    readyTimestamp = 0;
    hasAnsweredReady = isCourseOver = false;
    if (!CurrentLevel()) {
        // The match ended behind the loading screen. The course still needs a ball while the player reads so.
        Instantiate(originLocalBall);
        return FailBattle("There is no battle to play");
    }

    // Both balls exist before the state changes, since `Ready` can raise OnAllPlayersReady at once
    // if the opponent's time is already held.
    LocalPlayer->CreateBall(originLocalBall);
    OpponentPlayer->CreateBall(IsBotConnected() ? originOpponentBot : originOpponentBall);
    LocalPlayer->SetState(PlayerState::Ready);
    if (IsBotConnected()) BotSendReady();
    CurrentLevel()->IsTimeUp = CurrentLevel()->IsTimeDecreased = false;

    if (Session->CurrentLevelIndex() == 0) {
        Analytics::SendEvent("battle_start", PARAM_ARENA, Arena->id);
        if (IsBotConnected()) Analytics::SendEvent("battle_start_vs_bot", PARAM_ARENA, Arena->id);
    }
    Analytics::SendEvent("battle_level_start", Analytics::PARAM_LEVEL, Core::GameFlow::CurrentLevel());

    // Nobody was listening behind the loading screen.
    if (isBattleLost || (rejoining && IsConnected() && !isReconnectingToMatch)) AnnounceBattle();
}

void BattleManager::OnFirstHit() {
    // One hit starts the timers of both players, whoever made it.
    if (!CurrentLevel()) return;
    for (const auto& player : Session->Players) player->StartTimer();
}

void BattleManager::OnStartShooting() {
    if (CurrentLevel()) Session->Local()->AddHit(1);
}

void BattleManager::OnCoinCollected(int coins, bool isLocal) {
    if (!CurrentLevel()) return;
    BattlePlayerSession& player = isLocal ? *Session->Local() : *Session->Opponent();
    // A ball may roll on after its record has been sent, and both phones must count alike.
    if (!player.CurrentLevel()->IsCompleted) player.AddCoin(coins);
}

// The record is completed before the state changes, because the change sends LastCompletedLevel().
// With the record still open on the second course, that would pick the first course's record. An
// absent opponent is charged before it too, as the local finish then ends the course.
void BattleManager::CompleteLevelForLocal() {
    if (!CurrentLevel()) return;
    Log("Complete Level For Local!");
    Session->Local()->CompleteLevel();
    CompleteLevelForOpponets();
    LocalPlayer->SetState(PlayerState::Finished);
}

// An opponent who has left is charged the whole of the course's time.
void BattleManager::CompleteLevelForOpponets() {
    if (!IsOpponentLeft()) return;
    Log("Complete Level For Opponet!");
    BattlePlayerSession& opponent = *Session->Opponent();
    opponent.StartTimer();
    opponent.CompleteLevel();
    opponent.CurrentLevel()->TimeLimit = Arena->LevelTimeLimit;
    // The charge does not depend on when they left: with a limit of 60 seconds, one who left after
    // 12 is still charged 60.
    opponent.CurrentLevel()->FixTimePlayed_InSeconds(Arena->LevelTimeLimit);
}

void BattleManager::CaluclateResult() {
    if (LocalPlayer) LocalPlayer->CalculateResult();
    if (OpponentPlayer) OpponentPlayer->CalculateResult();
}

// Does nothing on the last course. The indexes of both players move first, so that CurrentLevel()
// on the last line already gives the course to load.
void BattleManager::StartNextLevel() {
    if (!CurrentLevel() || Session->IsLastLevel()) return;
    Log(" -------------- Next Track -------------------");
    for (const auto& player : Session->Players) player->IncrementLevelIndex();
    LocalPlayer->NextLevelReset();
    OpponentPlayer->NextLevelReset();
    Core::GameFlow::instance().StartBattleArena(Arena->num, CurrentLevel()->LevelNum, false);
}

void BattleManager::OnPlayerStateChaged(BattlePlayer& player, std::int64_t /*time*/) {
    // The opponent is told before the switch runs, since a listener to one of the events raised
    // there may end the match and drop LocalPlayer.
    if (&player == LocalPlayer.get()) SendLocalState();
    switch (player.State) {
        case PlayerState::Connected: return OnPlayerConnected();
        case PlayerState::Ready: return OnPlayerReady();
        case PlayerState::Finished: return OnPlayerFinished(player);
        case PlayerState::LeftGame: return OnOpponentLeft();
        default: return;
    }
}

// Takes a pointer to member, so that one method serves the connected, ready and finished times.
// Times of 500 and 800 give {500, 800}; 0 and 800 give {0, 0}.
std::pair<std::int64_t, std::int64_t> BattleManager::EarliestAndLatest(std::int64_t BattlePlayer::*time) const {
    if (!LocalPlayer || !OpponentPlayer) return {};
    const auto [earliest, latest] = std::minmax((*LocalPlayer).*time, (*OpponentPlayer).*time);
    // A missing time is 0 and sorts first, so testing the earliest covers both players.
    if (earliest <= 0) return {};
    return {earliest, latest};
}

void BattleManager::OnPlayerConnected() {
    if (LocalPlayer) Log("LOCAL Connected Time: {}", LocalPlayer->ConnectedTime);
    if (OpponentPlayer) Log("OPPON Connected Time: {}", OpponentPlayer->ConnectedTime);
    // States are sent again after a rejoin. The moment is kept until ResetMatch, so the event and
    // the clock request are not repeated for them.
    if (IsAllPlayersConnected()) return;

    connectTimestamp = EarliestAndLatest(&BattlePlayer::ConnectedTime).first;
    if (!IsAllPlayersConnected()) return;
    Log("All Players: CONNECTED! Time = {}", connectTimestamp);
    OnAllPlayersConnected(connectTimestamp);
    // An answer is accepted only while there is no session and the local player is not ready,
    // hence the request at this early point.
    SendTimeSyncMessage(nullptr);
}

void BattleManager::OnPlayerReady() {
    if (LocalPlayer) Log("LOCAL Ready Time: {}", LocalPlayer->ReadyTime);
    if (OpponentPlayer) Log("OPPON Ready Time: {}", OpponentPlayer->ReadyTime);
    if (IsAllPlayersReady()) return;

    // Takes the later time, where OnPlayerConnected takes the earlier: ready at 1000 and at 1400
    // gives 1400, a moment by which both are ready.
    readyTimestamp = EarliestAndLatest(&BattlePlayer::ReadyTime).second;
    if (!IsAllPlayersReady()) return;
    Log("All Players: READY! Time = {}", readyTimestamp);
    OnAllPlayersReady(readyTimestamp);
}

void BattleManager::OnPlayerFinished(const BattlePlayer& player) {
    // Once the course is over a late finish changes nothing, which keeps OnAllPlayersFinished to
    // one call a course.
    if (isCourseOver || !CurrentLevel()) return;
    const bool isLocal = &player == LocalPlayer.get();
    if (!isLocal) OnOpponentFinished(player.FinishedTime);

    const std::int64_t finishTimestamp = EarliestAndLatest(&BattlePlayer::FinishedTime).first;
    // With the opponent gone, the local finish is enough to end the course. The timestamp is 0
    // here if there is no opponent at all.
    if (finishTimestamp > 0 || (isLocal && IsOpponentLeft())) {
        Log("All Players: FINISHED! Time = {}", finishTimestamp);
        return EndCourse(finishTimestamp);
    }
    Log("First Player: FINISHED! Time = {}", player.FinishedTime);
    // Only the first finish gets here. It shortens the time of the one still playing, counted from
    // the moment of that finish.
    CurrentLevel()->DecreaseTimeLimit(Arena->LevelTimeDecreaseLimit, player.FinishedTime);
    // Only a local finish needs this wait: when the opponent is first, the course stays open for
    // the local player. The check on the handle keeps a second routine from starting.
    if (isLocal && !awaitingResult) awaitingResult = StartCoroutine(AwaitOpponentResult());
}

// A phone that has frozen stays in the match and says nothing.
Routine BattleManager::AwaitOpponentResult() {
    // The wait is measured after the limit has been shortened: with 12 seconds left it lasts 12 +
    // 10 = 22.
    co_await Seconds(CurrentLevel()->TimeLeft() + RESULT_GRACE_TIME);
    while (rejoining) co_await Seconds(RESULT_GRACE_TIME);
    // Leads through OnPlayerStateChaged to OnOpponentLeft, which charges the opponent and closes
    // the course. EndCourse then stops this routine, so this has to stay its last step.
    OpponentPlayer->SetState(PlayerState::LeftGame, CurrentLevel()->GetMaximalEndTime());
}

// If the local player is still on the course, only the event goes out. The course then closes in
// CompleteLevelForLocal, which charges the absent opponent.
void BattleManager::OnOpponentLeft() {
    const std::int64_t time = OpponentPlayer->FinishedTime;
    Log("Opponent Player: LEFT! Time = {}", time);
    Log(" -------------- NO OPPONENT -------------------");
    OnOpponentLeave(time);
    // A result that is out stands: whoever closes the last one first leaves the match.
    if (!IsLocalFinnished() || isCourseOver) return;
    CompleteLevelForOpponets();
    EndCourse(time);
}

void BattleManager::EndCourse(std::int64_t time) {
    // Set before the event, so that a listener asking IsAllPlayerFinished gets true and a finish
    // that arrives meanwhile is ignored.
    isCourseOver = true;
    awaitingResult.Stop();
    // In a battle that is lost the course still closes, but without this event.
    if (!isBattleLost) OnAllPlayersFinished(time);
}

}  // namespace Golf::Battle
