#pragma once

#include "course/hud/IQuestHud.h"
#include "engine/scene/Template.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/utilities/VantaDictionary.h"

namespace Golf::UI {

class MessageText;
class PanelInfo;
class PanelPowerUps;
class PanelSide;
class PanelTopInGame;
class UIPowerIndicator;
class WindowAdditionalHits;
class WindowGameReply;
class WindowGift;
class WindowLoseGame;
class WindowNoCurrency;
class WindowPlayLevel;
class WindowPowerUpInfo;
class WindowWinGame;

// The hub of a quest level's interface: the course and the windows reach every panel and window through it.
class UIManager final : public Utilites::Singleton<UIManager>, public World::IQuestHud {
public:
    World::IMessageLine& messageLine() override;
    World::IPowerMeter& powerMeter() override;

    void SetLevelData(const World::LevelData& data) override;
    void SetHits(int hits) override;
    void SetScore(int score) override;
    void SetFillPercent(float fill);
    void ShowPanel(Panel panel, bool isAnimated) override;
    void HidePanel(Panel panel, bool isAnimated) override;

    // Swaps the level's top bar for the coin and energy counters, for as long as a prize takes to fly there.
    void FlashCounters();

    void OpenPlayWindow(const World::LevelData& data) override;
    void ClosePlayWindow() override;
    void OpenWinWindow(const World::LevelData& data) override;
    void OpenLoseWindow(const World::LevelData& data) override;
    void OpenGiftWindow() override;

    void OpenAdditionalHitsWindow(const World::LevelData& data) override;
    bool IsAdditionalHitsUsed() const override;
    void ResetAdditionalHits() override;
    bool CloseAdditionalHitsWindow() override;

    std::optional<Vec3> LiftPowerUpButton(PowerUpID id) override;
    bool IsPowerUpInfoVisible() const override;

    void Start() override;

    Handle<GameObject> safeArea;  // the parent of the level's tutorial
    Handle<WindowPlayLevel> windowPlayLevel;
    Handle<WindowWinGame> windowWin;
    Handle<WindowLoseGame> windowLose;
    Handle<WindowAdditionalHits> windowAdditionalHits;
    Handle<WindowPowerUpInfo> windowPowerUpInfo;
    Handle<WindowGift> windowGift;
    Handle<WindowNoCurrency> windowNoCurrency;
    Handle<WindowGameReply> windowGameReply;
    Handle<PanelSide> panelTopMainMenu;
    Handle<PanelTopInGame> panelTopInGame;
    Handle<PanelPowerUps> panelBottom;
    Handle<PanelInfo> panelInfo;
    Handle<MessageText> message;
    Handle<UIPowerIndicator> powerIndicator;
    Tools::VantaDictionary<int, Template> tutorialsPrefabs;  // by level number
    float scoreMax = 1;

private:
    PanelSide& SidePanel(Panel panel) const;
    void EndCountersFlash();

    bool areCountersFlashing = false;
};

}  // namespace Golf::UI
