/*
 * Takes a search from a chosen arena to the start of a battle course, largely by polling: Update
 * reads the battle manager's match status, and from it follow the elapsed time, the title, the
 * visible panels and the call for a bot. A found battle starts a countdown that ends in the same
 * OnClickPlay as the button, which sends the level message and waits for the opponent's. A lost
 * opponent, a timeout or a missing match leads back to FindAnotherBattle, while a cancel or a
 * failed connection closes the window. The arena has to be set by Init before any search can be
 * renewed.
 */
#include "ui/battle/lobby/WindowBattleSearch.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/analytics/Analytics.h"
#include "ui/battle/BattleListener.h"
#include "ui/battle/Countdown.h"
#include "ui/battle/lobby/ScreenBattle.h"

namespace Golf::UI {
namespace {

using Battle::BattleManager;
using MultiPlayer::MatchStatus;

// Five minutes.
constexpr std::int64_t ESTIMATE_LIFETIME_MS = 300'000;
// With an estimate of 60 seconds, a bot is due once more than 30 seconds have been spent
// searching.
constexpr float BOT_SHARE_OF_ESTIMATE = 0.5f;

// Outlives the window, so that searches in a row promise the same wait.
struct WaitEstimate {
    float seconds = 0;
    std::int64_t drawnAt = 0;
};

BattleManager& battle() {
    return BattleManager::instance();
}

const char* TitleOf(MatchStatus status) {
    switch (status) {
        case MatchStatus::Searching: return "Searching for Battle...";
        case MatchStatus::MatchFound: return "Battle Found!";
        case MatchStatus::Joining: return "Battle Joining...";
        case MatchStatus::InMatch: return "Battle Starting...";
        case MatchStatus::Leaving: return "Battle Leaving...";
        case MatchStatus::NoMatch: break;
    }
    return "No Battle Found...";
}

// Both halves are needed: a session with a current level, which WaitOppopnent reads when it starts
// the battle, and the levels message of an opponent who is still there.
bool AreCoursesAgreed() {
    const auto& opponent = battle().OpponentPlayer;
    return battle().Session && battle().Session->CurrentLevel() && opponent && opponent->LevelsMessage;
}

}  // namespace

void WindowBattleSearch::OnEnable() {
    if (!BattleManager::isExist()) return;
    battle().OnConnectedFail.Add(this, &WindowBattleSearch::OnConnectedFail);
    battle().OnBattleFound.Add(this, &WindowBattleSearch::OnBattleFound);
    battle().OnPlayerJoin.Add(this, &WindowBattleSearch::OnPlayerJoin);
    battle().OnPlayerLeave.Add(this, &WindowBattleSearch::OnPlayerLeave);
    // The server forgets a ticket or a seat along with the connection that held it.
    battle().OnConnected.Add(this, [this](const auto&) {
        // A connection made while the window is hidden must not begin a search.
        if (IsVisible) FindAnotherBattle();
    });
}

void WindowBattleSearch::OnDisable() {
    StopListeningToBattle(*this);
}

void WindowBattleSearch::Open(const Battle::ArenaData& searched) {
    // First, so that the refresh on showing does not act on the last search's time.
    Init(searched);
    OpenSingle();
}

void WindowBattleSearch::Init(const Battle::ArenaData& searched) {
    arena = searched;
    readyToPlay = connectingBot = false;
    // Reset here but not in FindAnotherBattle, so a renewed search goes on counting. If an
    // opponent leaves after 50 seconds of searching and the estimate is 60, the bot is due as soon
    // as the status is Searching again.
    timerSeconds = 0;

    WaitEstimate& estimate = PerRun<WaitEstimate>();
    const std::int64_t now = BattleManager::NowTimestamp(true);
    // An estimate drawn at 1,000,000 is kept until the clock passes 1,300,000; only then is a new
    // one drawn between 45 and 72 seconds.
    if (estimate.drawnAt + ESTIMATE_LIFETIME_MS < now)
        estimate = {Random::Range(WAIT_ESTIMATE_MIN, WAIT_ESTIMATE_MAX), now};

    if (const auto& local = battle().LocalPlayer; local && local->Info) playerInfo1->SetPlayerInfo(*local->Info);
    playerInfo2->SetLoading();
    labelReward->SetText(std::to_string(arena.GetRewardValue()));
}

void WindowBattleSearch::Update() {
    // A closing window must not start the cancelled search again.
    if (!IsVisible || !BattleManager::isExist()) return;
    // The time spent joining or in a match does not count, so it cannot bring the bot any nearer.
    if (battle().MatchStatus() == MatchStatus::Searching) timerSeconds += Time::deltaTime();
    UpdateUI();
}

void WindowBattleSearch::UpdateUI() {
    UpdateTimer();
    UpdateTitleStatus();

    // Read after UpdateTitleStatus, which may just have begun another search and so changed the
    // status.
    const bool isInMatch = battle().MatchStatus() == MatchStatus::InMatch;
    buttonPlay->SetActive(isInMatch && !readyToPlay);
    panelReward->SetActive(isInMatch);
    panelTimers->SetActive(!isInMatch);
    panelTips->gameObject().SetActive(!isInMatch);

    const bool isBotDue = timerSeconds > PerRun<WaitEstimate>().seconds * BOT_SHARE_OF_ESTIMATE;
    // The timer stays past the limit once it is reached, so connectingBot is what keeps a new
    // attempt from starting on every frame while one is under way.
    if (isBotDue && !connectingBot && battle().MatchStatus() == MatchStatus::Searching) {
        botAttempt.Stop();
        botAttempt = StartCoroutine(TryAddBot());
    }
}

void WindowBattleSearch::UpdateTimer() {
    labelTimer->SetText("Elapsed time: " + MinutesAndSeconds(timerSeconds));
    labelWaitTimer->SetText("Estimated Wait time: " + MinutesAndSeconds(PerRun<WaitEstimate>().seconds));
}

void WindowBattleSearch::UpdateTitleStatus() {
    const MatchStatus status = battle().MatchStatus();
    // The status has already been read, so the title says that no battle was found for this one
    // update, even though a new search has begun. Without a connection nothing is started;
    // OnConnected does it later.
    if (status == MatchStatus::NoMatch && battle().IsConnected()) FindAnotherBattle();
    labelTitle->SetText(TitleOf(status));
}

void WindowBattleSearch::FindAnotherBattle() {
    StopRoutines();
    // Stopping TryAddBot midway leaves connectingBot set. Unless it is cleared here, UpdateUI
    // would never call a bot during the new search.
    readyToPlay = connectingBot = false;
    playerInfo2->SetLoading();
    battle().FindMatch(arena);
}

void WindowBattleSearch::StopRoutines() {
    for (const RoutineHandle& routine : {autoPlay, waitOpponent, botAttempt}) routine.Stop();
}

void WindowBattleSearch::Report(const std::string& eventName) const {
    Services::Analytics::SendEvent(eventName, "arena", arena.id);
}

// Success is not noticed here: OnBattleFound stops this routine instead. Left to run, it gives the
// bot 15 seconds, takes it out again and waits one more second before clearing connectingBot,
// after which UpdateUI can make a fresh attempt if the search is still on.
Routine WindowBattleSearch::TryAddBot() {
    if (battle().IsBotConnected()) co_return;
    Log::Error("[SEARCH] try Add Bot...");
    connectingBot = true;
    battle().ConnectBot();
    co_await Seconds(TIMEOUT_CONNECT_BOT);
    Log::Error("[SEARCH] Connect Bot Timeout!");
    co_await RemoveBot();
    connectingBot = false;
}

// Also one that never got as far as a match.
Routine WindowBattleSearch::RemoveBot() {
    Log::Error("[SEARCH] try Remove Bot...");
    battle().RemoveBot();
    co_await Seconds(TIMEOUT_DISCONNECT_BOT);
    Log::Error("[SEARCH] Removed Bot!");
}

void WindowBattleSearch::OnClickAddBot() {
    if (battle().IsBotConnected()) return battle().RemoveBot();
    // Keeps UpdateUI from starting a timed attempt beside this one. A bot called by hand gets no
    // timeout from here.
    connectingBot = true;
    battle().ConnectBot();
}

void WindowBattleSearch::OnBattleFound(const std::string& /*matchId*/) {
    // This must end a pending TryAddBot, whose timeout would otherwise remove the bot from the
    // battle it has just joined.
    StopRoutines();
    autoPlay = StartCoroutine(AutoPlay(AUTO_PLAY_TIME, 0));
}

// Fills the play button over the given seconds and then acts as if it had been pressed, so an idle
// player still goes on to the match.
Routine WindowBattleSearch::AutoPlay(float duration, float passed) {
    co_await FillUp(buttonPlayFill, duration, passed);
    OnClickPlay();
}

void WindowBattleSearch::OnClickPlay() {
    // The exchange sets the flag and yields its old value: the first call passes, and a second
    // press finds true and returns without sending the levels again. Init and FindAnotherBattle
    // make it ready for the next match.
    if (std::exchange(readyToPlay, true)) return;
    StopRoutines();
    battle().SendLevelSyncMessage();
    waitOpponent = StartCoroutine(WaitOppopnent());
}

// Looks once per frame for the agreement of courses, which may already be there if the opponent
// was quicker; then the battle starts without any wait. After more than 10 seconds it gives the
// match up and searches for another.
Routine WindowBattleSearch::WaitOppopnent() {
    float waited = 0;
    while (!AreCoursesAgreed()) {
        co_await NextFrame();
        waited += Time::deltaTime();
        if (waited > TIMEOUT_WAIT_OPPONENT) {
            Log::Error("[SEARCH] Wait Opponent Timeout!");
            FindAnotherBattle();
            Report("battle_search_timeout");
            co_return;
        }
    }
    // From here on the battle scene answers for the match: no refund, and no new search.
    SetEnabled(false);
    buttonPlay->SetActive(false);
    // A cancel at this point would go through CancelBattle for a battle that is already being
    // loaded.
    buttonCancel->GetComponent<Button>()->SetInteractable(false);
    Core::GameFlow::instance().StartBattleArena(arena.num, battle().Session->CurrentLevel()->LevelNum, false);
}

void WindowBattleSearch::OnPlayerJoin(const MultiPlayer::PlayerInfo& opponent) {
    playerInfo2->SetPlayerInfo(opponent);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::DoorHit);
}

void WindowBattleSearch::OnPlayerLeave(const std::string& /*opponentId*/) {
    // A leave that is reported after the window has closed must not renew the search.
    if (!IsVisible) return;
    FindAnotherBattle();
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::cantDo);
    Report("battle_opponent_left");
}

void WindowBattleSearch::OnClickCancel() {
    // Stopped first, so that the countdown cannot send a proposal for a battle that is being
    // cancelled.
    StopRoutines();
    ScreenBattle::Find().CancelBattle(arena);
    playerInfo2->SetLoading();
    Close();
    Report("battle_search_cancel");
}

void WindowBattleSearch::OnConnectedFail(const std::string& /*error*/) {
    StopRoutines();
    battle().CancelSearchMatch();
    Close();
}

void WindowBattleSearch::OnClose() {
    WindowPopUp::OnClose();
    playerInfo1->SetLoading();
    playerInfo2->SetLoading();
    // A countdown, a bot timeout or a wait that outlived the window could still start a battle or
    // a new search.
    StopAllCoroutines();
}

}  // namespace Golf::UI
