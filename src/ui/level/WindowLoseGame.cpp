/*
 * Reports a lost level, and takes the play price when EnergyRemove is called rather than on
 * opening or on retry.
 */
#include "ui/level/WindowLoseGame.h"

#include "foundation/economy/CurrenciesManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/notifications/NotificationsManager.h"
#include "ui/level/LevelExit.h"

namespace Golf::UI {

void WindowLoseGame::Open(const World::LevelData& result) {
    // Set before opening because UpdateUI reads through it; the result must stay alive as long as
    // the window uses it.
    data = &result;
    OpenSingle();
}

void WindowLoseGame::OnOpen() {
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::levelFailed);
}

void WindowLoseGame::UpdateUI() {
    textTitle->SetText(data->levelName);
    // A quest completed in the attempt just lost is shown as still in progress.
    panelQuest->SetStatus(WasQuestDoneBefore(*data));
}

void WindowLoseGame::EnergyRemove() {
    CurrenciesManager::instance().TryBuyAnimated("levle_lose", data->playPrice, rectBall->transform().position());
    // The notification is optional: where no manager is found, it is skipped.
    if (auto* notifications = FindComponent<Services::NotificationsManager>()) {
        notifications->SendNotification(Services::NotificationID::LIVES_REFILL);
    }
}

void WindowLoseGame::OnPressRetry() {
    Close();
    LeaveForReplay();
}

}  // namespace Golf::UI
