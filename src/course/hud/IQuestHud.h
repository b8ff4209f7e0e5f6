#pragma once

#include <optional>

#include "course/hud/ILevelHud.h"
#include "engine/core/Math.h"
#include "foundation/record/PowerUpSave.h"

namespace Golf::World {

class LevelData;

// The overlay and the windows of a quest level, as the course sees them.
// The score sheet that is handed over lives as long as the scene, so a window may keep its address.
class IQuestHud : public ILevelHud {
public:
    enum class Panel {
        TopMainMenu,  // coins and energy
        TopInGame,    // hits, score and quest
        Bottom,       // power-ups
    };

    virtual void SetLevelData(const LevelData& data) = 0;
    virtual void SetHits(int hits) = 0;
    virtual void SetScore(int score) = 0;
    virtual void ShowPanel(Panel panel, bool isAnimated) = 0;
    virtual void HidePanel(Panel panel, bool isAnimated) = 0;

    virtual void OpenPlayWindow(const LevelData& data) = 0;
    virtual void ClosePlayWindow() = 0;
    virtual void OpenWinWindow(const LevelData& data) = 0;
    virtual void OpenLoseWindow(const LevelData& data) = 0;
    virtual void OpenGiftWindow() = 0;

    virtual void OpenAdditionalHitsWindow(const LevelData& data) = 0;
    // The free hits are spent and the player cannot pay for more: the offer has nothing left to give.
    virtual bool IsAdditionalHitsUsed() const = 0;
    virtual void ResetAdditionalHits() = 0;
    // Takes the offer away without giving up the level; false when it was not open.
    virtual bool CloseAdditionalHitsWindow() = 0;

    // Lifts a power-up's button above the tutorial's overlay and tells where it is; nothing without such a button.
    virtual std::optional<Engine::Vec3> LiftPowerUpButton(PowerUpID id) = 0;
    virtual bool IsPowerUpInfoVisible() const = 0;

protected:
    ~IQuestHud() = default;
};

}  // namespace Golf::World
