/*
 * Routes the level's calls to its panels and windows and starts the level's tutorial, if it has
 * one. Score and fill depend on `scoreMax`, which SetLevelData sets. The top bar and the currency
 * counters swap places during a flash; `areCountersFlashing` records that the swap is still to be
 * undone, and ShowPanel and HidePanel can call it off.
 */
#include "ui/overlay/UIManager.h"

#include "course/level/LevelData.h"
#include "engine/core/Log.h"
#include "foundation/flow/GameFlow.h"
#include "ui/currency/GeneratedCurrency.h"
#include "ui/gauges/UIPowerIndicator.h"
#include "ui/level/WindowAdditionalHits.h"
#include "ui/level/WindowGift.h"
#include "ui/level/WindowLoseGame.h"
#include "ui/level/WindowPlayLevel.h"
#include "ui/level/WindowPowerUpInfo.h"
#include "ui/level/WindowWinGame.h"
#include "ui/overlay/MessageText.h"
#include "ui/overlay/PanelPowerUps.h"
#include "ui/overlay/PanelTopInGame.h"

namespace Golf::UI {

using World::LevelData;

void UIManager::Start() {
    const int level = Core::GameFlow::CurrentLevel();
    // A level without an entry simply has no tutorial; the lookup below runs only for a known key.
    if (!tutorialsPrefabs.ContainsKey(level)) return Log::Info("[UIManager] No Tutorial in Level {}", level);
    Log::Info("[UIManager] Tutorial {} Instantiate ", level);
    Instantiate(tutorialsPrefabs[level], safeArea);
}

World::IMessageLine& UIManager::messageLine() {
    return *message;
}

World::IPowerMeter& UIManager::powerMeter() {
    return *powerIndicator;
}

void UIManager::SetLevelData(const LevelData& data) {
    // Set first, because SetScore divides by it.
    scoreMax = static_cast<float>(data.scoreMax);
    SetHits(data.hits);
    SetScore(data.score);
}

void UIManager::SetHits(int hits) {
    panelTopInGame->SetHits(hits);
}

void UIManager::SetScore(int score) {
    panelTopInGame->labelScore->SetText(std::to_string(score));
    // A score of 150 out of 600 fills 0.25. A maximum of 0 gives an empty bar instead of a
    // division by zero; a score above the maximum is passed on as more than 1.
    SetFillPercent(scoreMax > 0 ? static_cast<float>(score) / scoreMax : 0);
}

void UIManager::SetFillPercent(float fill) {
    panelTopInGame->SetFillPercent(fill);
}

void UIManager::ShowPanel(Panel panel, bool isAnimated) {
    // Whoever asks for the counters now wants them to stay, so the pending end of a flash must not
    // take them away.
    if (panel == Panel::TopMainMenu) areCountersFlashing = false;
    SidePanel(panel).Show(isAnimated);
}

void UIManager::HidePanel(Panel panel, bool isAnimated) {
    // Hiding the top bar in mid-flash also takes down the counters standing in for it, and
    // clearing the flag keeps the timer from bringing the bar back.
    if (panel == Panel::TopInGame && std::exchange(areCountersFlashing, false)) panelTopMainMenu->Hide(true);
    SidePanel(panel).Hide(isAnimated);
}

void UIManager::FlashCounters() {
    constexpr float READING_TIME = 0.7f;
    if (!panelTopInGame->isVisible) return;
    areCountersFlashing = true;
    // At once, since the prize takes its aim as it sets off.
    panelTopInGame->Hide(false);
    // Shown directly, since ShowPanel would clear the flag just set.
    panelTopMainMenu->Show(false);
    Invoke("counters", GeneratedCurrency::FLIGHT_TIME + READING_TIME, [this] { EndCountersFlash(); });
}

void UIManager::EndCountersFlash() {
    // The flag is read and cleared in one step; if it was already down, the flash was called off
    // and the panels stay as they are.
    if (!std::exchange(areCountersFlashing, false)) return;
    panelTopMainMenu->Hide(false);
    panelTopInGame->Show(true);
}

PanelSide& UIManager::SidePanel(Panel panel) const {
    if (panel == Panel::TopMainMenu) return *panelTopMainMenu;
    if (panel == Panel::TopInGame) return *panelTopInGame;
    // Every other value means the bottom bar.
    return *panelBottom;
}

void UIManager::OpenPlayWindow(const LevelData& data) {
    windowPlayLevel->Open(data);
}

void UIManager::ClosePlayWindow() {
    windowPlayLevel->Close();
}

void UIManager::OpenWinWindow(const LevelData& data) {
    windowWin->Open(data);
    panelBottom->Hide(true);  // the window's thumbs take its place
}

void UIManager::OpenLoseWindow(const LevelData& data) {
    windowLose->Open(data);
}

void UIManager::OpenGiftWindow() {
    windowGift->Open();
}

void UIManager::OpenAdditionalHitsWindow(const LevelData& data) {
    windowAdditionalHits->Open(data);
}

bool UIManager::IsAdditionalHitsUsed() const {
    return windowAdditionalHits->IsAdditionalHitsUsed();
}

void UIManager::ResetAdditionalHits() {
    windowAdditionalHits->ReserHits();
}

bool UIManager::CloseAdditionalHitsWindow() {
    // The result tells the caller whether there was an open window to close.
    if (!windowAdditionalHits->IsVisible) return false;
    windowAdditionalHits->Close();
    return true;
}

std::optional<Vec3> UIManager::LiftPowerUpButton(PowerUpID id) {
    ButtonPowerUp* button = panelBottom->PowerUp(id);
    if (!button) return std::nullopt;
    button->SetOnTop(true);
    // The button's own place in the bar, which lifting its icon does not change. No value is
    // returned when the bar has no button for the power-up.
    return button->transform().position();
}

bool UIManager::IsPowerUpInfoVisible() const {
    return windowPowerUpInfo->IsVisible;
}

}  // namespace Golf::UI
