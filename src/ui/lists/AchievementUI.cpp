/*
 * Fills one achievement row from its Achievement and handles the claim. Init binds the row and
 * UpdateUI redraws it, showing either the progress bar, the claim button or the completed panel;
 * ClaimButton pays out and redraws.
 */
#include "ui/lists/AchievementUI.h"

#include "engine/core/Format.h"
#include "foundation/economy/CurrenciesManager.h"

namespace Golf {

void AchievementUI::Init(Achievement& shown) {
    achievement = &shown;
    icon->sprite = shown.data.icon;
    UpdateUI();
}

void AchievementUI::UpdateUI() {
    // Runs before the state is read, so that a target just reached shows up in this same refresh.
    achievement->CheckComplete();
    const bool isFinished = achievement->state() == Achievement::State::fullyComplete;
    const bool isInProgress = achievement->InProgress();

    const CurrencyPrice reward = achievement->Reward();
    const Currency* currency = CurrenciesManager::instance().Find(reward.id);
    // An unknown currency id gives an empty sprite instead of a null dereference.
    iconReward->sprite = currency ? Sprite(currency->Icon()) : Sprite();
    textReward->SetText(std::to_string(reward.Value));
    // The index alone does not count the last tier once all is complete, so one is added: index 2
    // gives 2 stars, or 3 when finished.
    panelStars->SetFill(static_cast<float>(achievement->stateIndex() + (isFinished ? 1 : 0)));

    panelReward->SetActive(!isFinished);
    panelComplete->SetActive(isFinished);
    panelProgress->gameObject().SetActive(isInProgress);
    buttonClaim->gameObject().SetActive(!isInProgress && !isFinished);
    if (isInProgress) {
        panelProgress->SetFill(achievement->ProgressPercent());
        textProgress->SetText(fmt::format("{}/{}", achievement->Value(), achievement->Target()));
    }
    textDesc->SetText(Format(achievement->Description(), achievement->Target()));
    textTitle->SetText(achievement->Title());
}

void AchievementUI::ClaimButton() {
    // Taken before the claim, so the amount paid is the one on offer at the press, whatever
    // claiming does to the tier.
    const CurrencyPrice reward = achievement->Reward();
    if (achievement->ClaimReward()) {
        CurrenciesManager::instance().AddCurrencyAnimated(reward, panelReward->transform().position());
    }
    UpdateUI();
}

}  // namespace Golf
