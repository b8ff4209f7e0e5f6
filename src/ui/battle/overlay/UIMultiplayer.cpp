/*
 * Connects the battle manager's events with what the player sees during a battle. Trouble with the
 * connection goes to the alert window, news of the opponent goes to the message line, and the
 * course opens panels and the result window through the overridden methods. The alert handlers
 * first ask IsDecided, which silences them once the final result is on screen. Apart from the
 * events, Update refills a readout by polling while its time stamp is active.
 */
#include "ui/battle/overlay/UIMultiplayer.h"

#include <algorithm>
#include <cctype>

#include "engine/draw2d/Markup.h"
#include "foundation/flow/GameFlow.h"
#include "ui/battle/BattleListener.h"
#include "ui/battle/overlay/PanelTopBattle.h"
#include "ui/battle/results/WindowBattleResult.h"
#include "ui/gauges/UIPowerIndicator.h"
#include "ui/overlay/MessageText.h"
#include "ui/windows/WindowAlert.h"

namespace Golf::UI {
namespace {

using Battle::BattleManager;

constexpr float MESSAGE_TIME = 2;

// Escaped because the name is set into texts with size tags, where markup of its own would be read
// as formatting. Without an opponent the name is empty.
std::string OpponentName() {
    const auto& opponent = BattleManager::instance().OpponentPlayer;
    return opponent ? EscapeMarkup(opponent->Nickname()) : "";
}

std::string ReadoutLine(int hits, int coins, float seconds) {
    return fmt::format("HITS:\t {}\t COINS: {}\t TIME: {:.1f}s\n", hits, coins, seconds);
}

void UpdatePlayerData(Text& label, const Battle::BattlePlayer& player) {
    // Without a session the label keeps whatever it showed before.
    if (!player.Session) return;
    const Battle::BattlePlayerSession& session = *player.Session;
    std::string text = "STATE: " + std::string(ToString(player.State)) + "\n";
    // The parameter is unsigned because toupper is undefined for negative values, which a plain
    // char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    for (const auto& level : session.Levels)
        text += ReadoutLine(level.HitsUsed, level.CoinsCollected, level.TimePlayed());
    text += "----- TOTAL ----- \n";
    label.SetText(text + ReadoutLine(session.HitsUsed(), session.CoinsCollected(), session.TimePlayedTotal()));
}

}  // namespace

World::IMessageLine& UIMultiplayer::messageLine() {
    return *message;
}

World::IPowerMeter& UIMultiplayer::powerMeter() {
    return *powerIndicator;
}

void UIMultiplayer::ShowTopPanel(bool isAnimated) {
    panelTopBattle->Show(isAnimated);
}

void UIMultiplayer::HideTopPanel(bool isAnimated) {
    panelTopBattle->Hide(isAnimated);
}

void UIMultiplayer::OpenResultWindow() {
    windowResult->Open();
}

void UIMultiplayer::OnEnable() {
    if (!BattleManager::isExist()) return;
    BattleManager& battle = BattleManager::instance();
    // OnBattleStillActive does nothing while an alert is visible, so closing the connection alert
    // also clears the way for it.
    battle.OnConnected.Add(this, [this](const auto&) { windowAlert->Close(); });
    battle.OnConnectedFail.Add(this, &UIMultiplayer::OnConnectedFail);
    battle.OnBattleStillActive.Add(this, &UIMultiplayer::OnBattleStillActive);
    battle.OnBattleRecconected.Add(this, [this](const auto&) { windowAlert->Close(); });
    battle.OnBattleConnectFail.Add(this, [this](const auto&) { OnBattleRecconectFail(); });
    battle.OnPlayerJoin.Add(this, [this](const auto&) { OnOpponentJoin(); });
    battle.OnOpponentLeave.Add(this, [this](std::int64_t) { OnOpponentLeave(); });
    battle.OnOpponentFinished.Add(this, [this](std::int64_t) { OnOpponentFinished(); });
}

void UIMultiplayer::OnDisable() {
    StopListeningToBattle(*this);
}

void UIMultiplayer::Update() {
    // The time stamp serves as the switch for the whole readout; while it is off, no text is
    // built.
    if (!timeStamp->isActiveAndEnabled()) return;
    timeStamp->SetText(std::to_string(BattleManager::NowTimestamp(true)));
    if (!BattleManager::isExist()) return;
    const BattleManager& battle = BattleManager::instance();
    // Both players are needed, so the two data labels stand still until an opponent is known,
    // while the time stamp already runs.
    if (!battle.LocalPlayer || !battle.OpponentPlayer) return;
    UpdatePlayerData(*labelLocalData, *battle.LocalPlayer);
    UpdatePlayerData(*labelOpponentData, *battle.OpponentPlayer);
}

// The last result needs no server, and no alert may come between a winner and the prize.
bool UIMultiplayer::IsDecided() const {
    // A result window after an earlier level does not count: the next course still needs the
    // connection, so alerts are let through. With the window open and no session left, the battle
    // counts as decided.
    const auto& session = BattleManager::instance().Session;
    return windowResult->IsVisible && (!session || session->IsLastLevel());
}

void UIMultiplayer::OnConnectedFail(const std::string& error) {
    // Further failures leave the open alert alone, so the first error stays readable while the
    // attempts go on.
    if (windowAlert->IsVisible || IsDecided()) return;
    windowAlert->Open("Connection Failed!", EscapeMarkup(error) + "\nReconecting...", false, {});
}

void UIMultiplayer::OnBattleStillActive(const Battle::BattleSession& session) {
    // Returning here also skips ReconnectToMatch, so the request is made only together with its
    // notice.
    if (windowAlert->IsVisible || IsDecided()) return;
    windowAlert->Open("Battle Reconnect", "You have left the Battle. Reconnecting...", false, {});
    BattleManager::instance().ReconnectToMatch(session.MatchID);
}

void UIMultiplayer::OnBattleRecconectFail() {
    // Unlike the other handlers, this one does not stop at a visible alert, because it has to
    // replace the notice about reconnecting, which would otherwise stay up after the attempt has
    // failed.
    if (IsDecided()) return;
    // Its countdown would load the next course, and the alert would go with this scene.
    windowResult->Close();
    // Ending the match and loading the menu wait in the callback, so that the message can be read
    // first. It captures nothing and so does not depend on this object.
    windowAlert->Open("Battle Ended!", "Can't connect! Battle have ended!", true, [] {
        BattleManager::instance().EndMatch();
        Core::GameFlow::instance().LoadMainMenu(ScreenID::battle, false);
    });
}

void UIMultiplayer::AnnounceOpponent(std::string_view news) {
    // The name stands on the first line at full size, the news below it at 60 percent.
    message->ShowAnimated(fmt::format("{}\n<size=60%>{}", OpponentName(), news), MESSAGE_TIME);
}

void UIMultiplayer::OnOpponentFinished() {
    const auto& session = BattleManager::instance().Session;
    // Nothing is announced once the time is up, and without a session or an opponent in it there
    // is no time to quote. A time of 23.46 would be shown as 23.5 sec.
    if (!session || session->IsTimeUp() || !session->Opponent()) return;
    const float time = session->Opponent()->CurrentLevel()->TimePlayed();
    message->ShowAnimated(fmt::format("<size=60%>{} finished!\n<size=100%>Time: {:.1f} sec", OpponentName(), time),
                          MESSAGE_TIME);
}

}  // namespace Golf::UI
