#pragma once

#include <cstdint>

#include "course/hud/IBattleHud.h"
#include "engine/ui/Text.h"
#include "foundation/singletons/Singleton.h"

namespace Golf::Battle {
class BattleSession;
}

namespace Golf::UI {

class MessageText;
class PanelSide;
class PanelTopBattle;
class UIPowerIndicator;
class WindowAlert;
class WindowBattleResult;

// The hub of the battle scene's interface. The course reaches its panels through it, and it tells the player what
// becomes of the connection and of the opponent.
class UIMultiplayer final : public Utilites::Singleton<UIMultiplayer>, public World::IBattleHud {
public:
    World::IMessageLine& messageLine() override;
    World::IPowerMeter& powerMeter() override;
    void ShowTopPanel(bool isAnimated) override;
    void HideTopPanel(bool isAnimated) override;
    void OpenResultWindow() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Handle<WindowBattleResult> windowResult;
    Handle<WindowAlert> windowAlert;
    Handle<PanelSide> panelTopMainMenu;
    Handle<PanelTopBattle> panelTopBattle;
    Handle<MessageText> message;
    Handle<UIPowerIndicator> powerIndicator;

    // A readout for debugging, kept up only while it is shown.
    Handle<Text> labelLocalData;
    Handle<Text> labelOpponentData;
    Handle<Text> timeStamp;

private:
    bool IsDecided() const;
    void OnConnectedFail(const std::string& error);
    void OnBattleStillActive(const Battle::BattleSession& session);
    void OnBattleRecconectFail();
    void OnOpponentJoin() { AnnounceOpponent("JOIN THE GAME!"); }
    void OnOpponentLeave() { AnnounceOpponent("LEFT THE GAME!"); }
    void OnOpponentFinished();
    void AnnounceOpponent(std::string_view news);
};

}  // namespace Golf::UI
