/*
 * Runs the window shown after a completed level. Open stores the level's result and opens the
 * window, UpdateUI fills in what is known at once and locks the buttons, and OnOpen starts the
 * Celebrate coroutine. Celebrate counts the score up, pays out the coins and the quest reward, and
 * only then unlocks the buttons and shows the like and hate panel. The steps all read the result
 * through the data pointer, so it must be set before any of them runs.
 */
#include "ui/level/WindowWinGame.h"

#include "course/quests/QuestManager.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/analytics/Analytics.h"
#include "ui/level/LevelExit.h"
#include "ui/level/LevelTexts.h"
#include "ui/map/NoLevelsAlert.h"
#include "ui/options/WindowRateUs.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {
namespace {

constexpr int COUNT_STEPS = 20;
constexpr float COUNT_STEP_TIME = 0.05f;
constexpr float REWARD_PAUSE = 0.5f;
constexpr int RATE_US_AFTER_LEVEL = 5;
constexpr int RATE_US_STARS = 3;

}  // namespace

void WindowWinGame::Open(const World::LevelData& result) {
    // Only the address is kept, so the result must outlive the window's use of it. It is set
    // before OpenSingle because UpdateUI and the coroutines dereference it without a null check.
    data = &result;
    OpenSingle();
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::levelCompleted);
}

void WindowWinGame::UpdateUI() {
    textTitle->SetText(LevelTitle(data->levelNum));
    textCoins->SetText(fmt::format("+{}", data->coinsCollected));
    // The rays, the completed label and the likes panel start hidden because Celebrate reveals
    // them, so a reopened window begins from the same state.
    effectRays->SetActive(false);
    textCompleted->gameObject().SetActive(false);
    panelLikes->Hide();
    panelQuest->SetStatus(WasQuestDoneBefore(*data));
    SetButtons(false);  // leaving before the rewards are handed out would forfeit them
}

void WindowWinGame::OnOpen() {
    StartCoroutine(Celebrate());
}

void WindowWinGame::SetButtons(bool enable) {
    for (Button* button : {buttonMap, buttonNext, buttonReplay}) button->SetInteractable(enable);
}

Routine WindowWinGame::Celebrate() {
    effectRays->SetActive(true);
    textCompleted->gameObject().SetActive(true);
    // The two waits run one after the other, so the payout starts only once the full score is on
    // screen, and the buttons unlock after both.
    co_await CountScore();
    co_await GrantRewards();
    SetButtons(true);
    panelLikes->Show();
}

Routine WindowWinGame::CountScore() {
    // The count takes 20 steps of 0.05 s, about one second. The last pass has step 19, so a score
    // of 1000 runs 0, 50, 100 up to 950 here, and the lines after the loop set the exact 1000 and
    // the full star value.
    for (int step = 0; step < COUNT_STEPS; ++step) {
        co_await Seconds(COUNT_STEP_TIME);
        textScore->SetText(std::to_string(data->score * step / COUNT_STEPS));
        panelStars->SetFill(data->fillPercent() * static_cast<float>(step) / COUNT_STEPS);
    }
    textScore->SetText(std::to_string(data->score));
    panelStars->SetFill(data->fillPercent());
}

Routine WindowWinGame::GrantRewards() {
    CurrenciesManager& money = CurrenciesManager::instance();
    // Both conditions are read once, before anything is paid, so the closing pause is decided by
    // the same answers as the payouts.
    const bool hasCoins = data->coinsCollected > 0;
    const bool hasQuestReward = QuestManager::instance().IsQuestCompleted();
    if (hasCoins)
        money.AddCurrencyAnimated({CurrencyID::Coin, data->coinsCollected}, textCompleted->transform().position());
    if (hasQuestReward) {
        panelQuest->PlayCompleteAnimation();
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::openGift);
        // Lets the panel's animation and the sound play before the reward flies from the gift
        // icon. With coins and a quest reward, the coins leave at 0 s, the gift at 0.5 s, and the
        // routine ends at 1 s.
        co_await Seconds(REWARD_PAUSE);
        money.AddCurrencyAnimated(data->quest.reward, panelQuest->iconGift->transform().position());
    }
    // With nothing to hand out there is no wait, and the buttons unlock straight after the count.
    if (hasCoins || hasQuestReward) co_await Seconds(REWARD_PAUSE);
}

void WindowWinGame::OnPressHome() {
    LeaveForMap();
}

void WindowWinGame::OnPressNext() {
    // When the rating window opens, this press is used up and the player stays here. The next
    // press finds the flag set and moves on.
    if (OfferRating()) return;
    // The last level's Next would otherwise be a button that does nothing.
    if (data->levelNum >= Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE) return ShowNoLevelsAlert();
    LeaveForNextLevel();
}

void WindowWinGame::OnPressReplay() {
    LeaveForReplay();
}

// Once for a player, at a moment of success.
bool WindowWinGame::OfferRating() {
    // This is a reference into the player's settings, so setting it below changes the stored value
    // that SaveSettings is then called for.
    bool& wasShown = ProgressManager::playerData().Settings.RateUsShown;
    // Level 5 is still too early and level 6 is the first that qualifies, with at least 3 stars.
    if (wasShown || data->levelNum <= RATE_US_AFTER_LEVEL || data->GetStars() < RATE_US_STARS) return false;
    // A scene without the rating window leaves the flag unset, so the offer stays open for a later
    // win.
    if (!windows().windowRateUs) return false;
    windows().windowRateUs->Open();
    wasShown = true;
    ProgressManager::SaveSettings();
    return true;
}

void WindowWinGame::OnPressLike() {
    Vote("Level Likes");
}

void WindowWinGame::OnPressHate() {
    Vote("Level Hates");
}

void WindowWinGame::Vote(const std::string& eventName) {
    // Hides the panel before sending the event; likes and hates differ only in the event name.
    panelLikes->HideAnimated();
    Services::Analytics::SendEvent(eventName, data->levelName, data->score);
}

}  // namespace Golf::UI
