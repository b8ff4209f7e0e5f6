/*
 * Makes one tutorial template for each power-up in the catalogue, paired with the level it belongs
 * to. BuildTutorial lays out a dimmed overlay with a card and an arrow, and hands the parts to
 * PowerUpsTutorial.
 */
#include "app/templates/items/PowerUpTutorialTemplates.h"

#include "app/templates/kit/Kit.h"
#include "course/powerups/PowerUpsManager.h"
#include "course/powerups/PowerUpsTutorial.h"

namespace Golf::App {
namespace {

using namespace World;

// The dimmer reaches this far past the safe area, to the screen's edges.
constexpr float OVERHANG = -2000;

void BuildTutorial(Node root, const PowerUpData& powerUp) {
    auto& tutorial = root.Stretch().Add<PowerUpsTutorial>();
    tutorial.poweUpID = powerUp.id;

    Node overlay = root.Layer("Overlay");
    tutorial.canvas = overlay.Add<Canvas>();
    // Nothing is drawn until this canvas is enabled.
    tutorial.canvas->SetEnabled(false);
    // Added first, so that the card and the pointer lie above it.
    overlay.Box({Theme::DIMMER, Theme::DIMMER}, 0, 0).Stretch({OVERHANG, OVERHANG, OVERHANG, OVERHANG}).BlocksTouches();

    Node card = overlay.Card(720, 400, Theme::RADIUS_LARGE_CARD).Bottom(0, 800);
    Motion::Bobbing(card.Icon(powerUp.icon, 220).Top(0, 10), 10, 2);
    tutorial.info = card.Label("", 50).At(0, -5);
    tutorial.text = card.Label("", 76).Tint(Theme::ACCENT).At(0, -100);

    Node pointer = overlay.Group("Pointer");
    // The tutorial gets the group, while the bobbing moves the icon inside it, so placing the
    // pointer does not disturb the motion.
    tutorial.image = pointer;
    Motion::Bobbing(pointer.Icon("tutorial/arrow", 150).At(0, 220), 24, 0.9f);
}

}  // namespace

std::vector<std::pair<int, Template>> PowerUpTutorials() {
    std::vector<std::pair<int, Template>> tutorials;
    for (const PowerUpData& powerUp : PowerUpsManager::LoadCatalogue()) {
        // An unlock level of 4 gives 5. The lambda copies `powerUp`, because the template outlives
        // this loop.
        tutorials.emplace_back(powerUp.unlockLevel + 1, Template{"[Tutorial] PowerUp", [powerUp](GameObject& object) {
                                                                     BuildTutorial(object, powerUp);
                                                                 }});
    }
    return tutorials;
}

}  // namespace Golf::App
