/*
 * Keeps the options window in step with the player's record and turns its buttons into actions.
 * UpdateUI alone fills in the name, the id and the connect button; it runs again when player data
 * arrives, and it is the callback handed to the connect flow. Listeners added on enabling are
 * removed on disabling.
 */
#include "ui/options/WindowOptions.h"

#include "engine/core/Log.h"
#include "foundation/progress/ProgressManager.h"
#include "services/cloud/FirebaseManager.h"
#include "ui/options/WebLinks.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {
namespace {

using Services::GolfFirebase::FirebaseManager;

constexpr float ABOUT_HOLD_TIME = 3;

}  // namespace

void WindowOptions::OnEnable() {
    WindowSwitches::OnEnable();
    buttonNotification->OnClick.Add(this, &WindowOptions::OnClickNotification);
    // A known identity's cloud copy arrives after the connection is made, with another name, id and switches.
    FirebaseManager::instance().onPlayerData.Add(this, [this](bool, const std::string&) { UpdateUI(); });
}

void WindowOptions::OnDisable() {
    WindowSwitches::OnDisable();
    if (buttonNotification) buttonNotification->OnClick.RemoveAll(this);
    // The manager may be gone before the window is, so it is reached only while it exists.
    if (FirebaseManager::isExist()) FirebaseManager::instance().onPlayerData.RemoveAll(this);
}

void WindowOptions::UpdateUI() {
    WindowSwitches::UpdateUI();
    const PlayerData& record = ProgressManager::playerData();
    labelPlayerName->SetText(record.UserName);
    labelPlayerID->SetText("ID: " + record.UserId);
    buttonConnect->gameObject().SetActive(!ConnectFlow::IsConnected());
}

void WindowOptions::OnClickConnect() {
    connectFlow->Begin([this] { UpdateUI(); });
}

void WindowOptions::OnClickRateUs() {
    WebLinks::OpenStorePage();
}

void WindowOptions::OnClickAbout() {
    WebLinks::OpenWebSite();
}

void WindowOptions::OnAboutPress() {
    aboutHold = StartCoroutine(ShowAboutAfterHold());
}

void WindowOptions::OnAboutRelease() {
    // A routine still running means the button was let go within 3 seconds, which is a tap: the
    // site opens, and the stop below keeps the about window from following. After a full hold the
    // routine has ended, so the release opens nothing.
    if (aboutHold.IsRunning()) OnClickAbout();
    aboutHold.Stop();
}

Routine WindowOptions::ShowAboutAfterHold() {
    co_await Seconds(ABOUT_HOLD_TIME);
    Log::Info("Show About us");
    windows().windowAbout->OpenSingle();
}

}  // namespace Golf::UI
