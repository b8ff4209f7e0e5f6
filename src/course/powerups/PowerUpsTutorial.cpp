/*
 * Shows the tutorial canvas when its event arrives, labels it with the power-up's name and puts
 * the pointer on the button. A coroutine then watches the HUD and hides the canvas once the
 * power-up's info is visible.
 */
#include "course/powerups/PowerUpsTutorial.h"

#include "course/hud/IQuestHud.h"
#include "course/level/LevelController.h"
#include "course/powerups/PowerUpsManager.h"
#include "engine/storage/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {

void PowerUpsTutorial::OnEnable() {
    EventsController::AddListener(EventsType::TutorialBlurAllForPowerUp, this, &PowerUpsTutorial::ShowTutorial);
}

void PowerUpsTutorial::OnDisable() {
    EventsController::RemoveListener(EventsType::TutorialBlurAllForPowerUp, this, &PowerUpsTutorial::ShowTutorial);
}

void PowerUpsTutorial::ShowTutorial() {
    canvas->SetEnabled(true);
    // The HUD may have no button to give; the texts and the pointer then keep what they had, while
    // the canvas is shown all the same.
    if (const std::optional<Vec3> button = LevelController::instance().ui().LiftPowerUpButton(poweUpID)) {
        info->SetText(fmt::format("{} {}:", Localization::Text("label_use"), Localization::Text("power_up")));
        text->SetText(fmt::format("\"{}\"", PowerUpsManager::instance().Find(poweUpID)->Name()));
        image->transform().SetPosition(*button);
    }
    StartCoroutine(CloseTutorial());
}

// Asks the HUD once a frame rather than waiting for an event. If the info is visible already, the
// canvas closes without waiting a frame.
Routine PowerUpsTutorial::CloseTutorial() {
    while (!LevelController::instance().ui().IsPowerUpInfoVisible()) co_await NextFrame();
    canvas->SetEnabled(false);
}

}  // namespace Golf::World
