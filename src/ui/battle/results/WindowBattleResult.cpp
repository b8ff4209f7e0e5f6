/*
 * Runs the end of a course as a chain of coroutines over the battle's two sessions. UpdateUI hides
 * the parts, and OnOpen starts CompleteLevelAnimation, which fills both columns, reports the
 * course and fixes the verdict before Reveal shows the rows. NextLevelAnimation then counts down
 * to the next course, or WinLoseAnimation shows the outcome and offers the submit button. The
 * button and its timer both end in OnPressSubmit, which lets one of them through.
 */
#include "ui/battle/results/WindowBattleResult.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/analytics/Analytics.h"
#include "ui/battle/BattleListener.h"
#include "ui/battle/Countdown.h"
#include "ui/battle/overlay/UIMultiplayer.h"
#include "ui/widgets/PanelSide.h"

namespace Golf::UI {
namespace {

using Battle::BattleManager;
using Battle::BattlePlayerSession;

constexpr float LEVEL_HEIGHT = 1200;
constexpr float BATTLE_HEIGHT = 1300;
constexpr float SHORT_PAUSE = 0.2f;
constexpr float LONG_PAUSE = 0.5f;
constexpr float GROW_TIME = 0.5f;
constexpr float CHEER_DELAY = 0.7f;

void Play(SoundIds sound) {
    SoundsAndMusicHolder::instance().PlaySound(sound);
}

void SetShown(bool isShown, std::initializer_list<const Component*> parts) {
    for (const Component* part : parts) part->gameObject().SetActive(isShown);
}

// Switches the object on, then scales it from nothing to its own size, overshooting slightly on
// the way.
void GrowIn(GameObject& object) {
    object.SetActive(true);
    Tween::ScaleFrom(object, Vec3(0), GROW_TIME).Eased(Ease::OutBack);
}

// The seconds that a player's coins take off the total time.
float BonusOf(const BattlePlayerSession& player) {
    return Battle::BattleResult::CalculateTimeReduce(player.CoinsCollected());
}

// To the millisecond, as times are measured, so that no rounding error decides a draw.
float TotalOf(const BattlePlayerSession& player) {
    // Totals of 61.0004 and 60.9996 both become 61 and so count as a draw.
    return std::round((player.TimePlayedTotal() - BonusOf(player)) * 1000) / 1000;
}

// Needs a local session with a current level, as it reads both unchecked. The course event goes
// out each time, the battle events only after the last course.
void ReportCourse(const BattleManager& battle) {
    using Services::Analytics;
    const BattlePlayerSession& local = *battle.Session->Local();
    Analytics::SendEvent("battle_level_complete", {{"level", Core::GameFlow::CurrentLevel()},
                                                   {"time", local.CurrentLevel()->TimePlayed()},
                                                   {"coins", local.CurrentLevel()->CoinsCollected}});
    if (!local.IsLastLevel()) return;
    const std::string& arena = battle.Arena->id;
    Analytics::SendEvent("battle_complete",
                         {{"arena", arena}, {"time", TotalOf(local)}, {"coins", local.CoinsCollected()}});
    if (battle.IsBotConnected()) Analytics::SendEvent("battle_complete_vs_bot", "arena", arena);
}

}  // namespace

void WindowBattleResult::OnEnable() {
    if (BattleManager::isExist()) BattleManager::instance().OnShowEmoji.Add(this, &WindowBattleResult::OnShowEmoji);
}

void WindowBattleResult::OnDisable() {
    StopListeningToBattle(*this);
}

void WindowBattleResult::Open() {
    OpenSingle();
    Play(SoundIds::levelCompleted);
}

void WindowBattleResult::UpdateUI() {
    if (!BattleManager::isExist()) return;
    const auto& session = BattleManager::instance().Session;
    // A missing session counts as a course that is not the last.
    const bool isLast = session && session->IsLastLevel();
    textTitle->SetText(isLast ? "RESULTS" : "RESULT");
    textSubTitle->SetText(isLast ? "BATTLE" : "LEVEL");
    panel->SetSize({panel->size().x, isLast ? BATTLE_HEIGHT : LEVEL_HEIGHT});

    // Reveal switches these on again row by row, so they must start hidden.
    for (const Column* column : {&P1, &P2}) {
        SetShown(false, {column->panelPlayer, column->panelTime, column->panelCoins, column->panelTotal});
    }
    SetShown(false, {animatorDefeat, animatorVictory});
    textNextHole->SetActive(false);
    buttonSubmit->SetActive(false);
}

void WindowBattleResult::OnOpen() {
    // The coroutine asks for the manager's instance without a check of its own.
    if (BattleManager::isExist()) StartCoroutine(CompleteLevelAnimation());
}

Color WindowBattleResult::GetTimeTextColor(float time1, float time2) const {
    // Less time is better: 12.3 against 14.0 is green, the reverse is red and equal times are
    // yellow. Each column passes its own time first, so the two halves mirror each other.
    return time1 < time2 ? colorGreen : time1 > time2 ? colorRed : colorYellow;
}

// Fills one column without showing it. The loop is bounded by the player's own levels but also
// indexes the other's, so both sessions must hold the same courses.
void WindowBattleResult::FillIn(const Column& column, const Battle::BattlePlayer* player,
                                const BattlePlayerSession& own, const BattlePlayerSession& other) const {
    if (player) {
        column.panelPlayer->SetData(player->AvatarUrl(), player->Nickname(), player->Region());
    } else {
        // The session's figures outlast the player object, so the times below are still filled in
        // for someone who has gone.
        column.panelPlayer->SetLeft();
    }
    for (std::size_t i = 0; i < std::min(column.textTime.size(), own.Levels.size()); ++i) {
        const bool isCompleted = own.Levels[i].IsCompleted;
        const float time = own.Levels[i].TimePlayed();
        column.textTime[i]->SetText(isCompleted ? fmt::format("{:.1f}", time) : "--");
        // An unfinished course has no time to judge and stays neutral.
        column.textTime[i]->color = isCompleted ? GetTimeTextColor(time, other.Levels[i].TimePlayed()) : colorYellow;
    }
    column.panelCoins->SetData(std::to_string(own.CoinsCollected()), fmt::format("(-{:.1f} sec)", BonusOf(own)));
    column.panelTotal->SetData("Total", fmt::format("{:.1f}s", TotalOf(own)));
    // Compares the totals to the millisecond, not as displayed: 60.01 and 60.04 both read 60.0s,
    // yet one is green and the other red.
    column.panelTotal->labelScore->color = GetTimeTextColor(TotalOf(own), TotalOf(other));
}

Routine WindowBattleResult::CompleteLevelAnimation() {
    co_await NextFrame();
    const BattleManager& battle = BattleManager::instance();
    const auto& session = battle.Session;
    // FillIn and ReportCourse take both sessions by reference, so neither may be absent.
    if (!session || !session->Local() || !session->Opponent()) co_return;

    FillIn(P1, battle.LocalPlayer.get(), *session->Local(), *session->Opponent());
    FillIn(P2, battle.OpponentPlayer.get(), *session->Opponent(), *session->Local());
    ReportCourse(battle);

    // Settled now, so that the verdict is that of the totals shown, whatever arrives during the reveal.
    const bool isLast = session->IsLastLevel();
    // Equal totals go to the local player.
    const bool hasWon = TotalOf(*session->Local()) <= TotalOf(*session->Opponent());
    // A copy, so the payout no longer depends on the arena once the reveal has begun.
    const CurrencyPrice reward = battle.Arena->WinReward;

    co_await Reveal();
    if (isLast) {
        co_await WinLoseAnimation(hasWon, reward);
    } else {
        co_await NextLevelAnimation();
    }
}

Routine WindowBattleResult::Reveal() {
    enum Row { PLAYERS, TIMES, TOTALS, ROW_COUNT };
    const auto show = [](int row, const Column& column) {
        // Returns before the sound, so the players appear silently and only the figures are heard.
        if (row == PLAYERS) return SetShown(true, {column.panelPlayer});
        if (row == TIMES) SetShown(true, {column.panelTime, column.panelCoins});
        if (row == TOTALS) SetShown(true, {column.panelTotal});
        Play(SoundIds::rewardAdded);
    };
    // A row takes 0.7 seconds, 0.2 between the columns and 0.5 after them, which makes 2.1 for all
    // three. The last pause also sets the reveal apart from what follows.
    for (int row = PLAYERS; row < ROW_COUNT; ++row) {
        show(row, P1);
        co_await Seconds(SHORT_PAUSE);
        show(row, P2);
        co_await Seconds(LONG_PAUSE);
    }
}

Routine WindowBattleResult::NextLevelAnimation() {
    GrowIn(*textNextHole);
    // Each number stays for one second, so a wait of 3 would show 3, 2 and 1, with 0 appearing
    // just as the next course is started.
    for (int left = NEXT_LEVEL_SECONDS; left > 0; --left) {
        textNextHoleNum->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    textNextHoleNum->SetText("0");
    BattleManager::instance().StartNextLevel();
    Close();
}

Routine WindowBattleResult::WinLoseAnimation(bool hasWon, CurrencyPrice reward) {
    // The prize needs a counter to fly to.
    if (hasWon) UIMultiplayer::instance().panelTopMainMenu->Show(true);
    co_await Seconds(LONG_PAUSE);

    // Set before the submit button appears, because OnPressSubmit reads it.
    isWin = hasWon;
    SetShown(true, {isWin ? animatorVictory : animatorDefeat});
    Play(isWin ? SoundIds::addStar : SoundIds::outOfBounds);
    if (isWin) {
        // The prize sets off from the victory sign, which has just been switched on.
        CurrenciesManager::instance().AddCurrencyAnimated(reward, animatorVictory->transform().position());
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::holeInOne, CHEER_DELAY);
    }
    co_await Seconds(SHORT_PAUSE);

    GrowIn(*buttonSubmit);
    // The handle is kept so that a press can stop the timer.
    autoSubmit = StartCoroutine(AutoPlay(AUTO_SUBMIT_TIME));
}

Routine WindowBattleResult::AutoPlay(float duration) {
    // The filling button is itself the timer; when it is full, the result is submitted as if
    // pressed.
    co_await FillUp(buttonSubmitImageFill, duration);
    OnPressSubmit();
}

void WindowBattleResult::OnPressSubmit() {
    // The first caller sets the flag and goes on. A later press or the timer finds it set and
    // returns, so the match is not ended twice.
    if (std::exchange(isSubmitted, true)) return;
    autoSubmit.Stop();
    BattleManager::instance().EndMatch();
    Core::GameFlow::instance().LoadMainMenu(ScreenID::battle, !isWin);
}

// The emoji appears in its sender's column.
void WindowBattleResult::OnShowEmoji(const Battle::BattlePlayer& player, Battle::Emoji emoji) {
    (player.IsLocal() ? P1 : P2).emoji->ShowEmoji(emoji);
}

}  // namespace Golf::UI
