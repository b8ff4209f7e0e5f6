/*
 * Receives a gift by event while enabled, shows it, and pays it out on closing. SetGift stores the
 * gift, and Close takes it out, grants it and reports the claim before the base class closes the
 * window. Grant passes coins and energy to CurrenciesManager and the rest to PowerUpsManager.
 */
#include "ui/level/WindowGift.h"

#include "course/level/LevelController.h"
#include "course/powerups/PowerUpsManager.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/events/EventsController.h"
#include "ui/level/LevelTexts.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {

using World::GiftInside;

void WindowGift::OnEnable() {
    EventsController::AddListener(EventsType::SetGift, this, &WindowGift::SetGift);
}

void WindowGift::OnDisable() {
    // Names the same event, object and method as OnEnable, so that the listener added there is the
    // one removed.
    EventsController::RemoveListener(EventsType::SetGift, this, &WindowGift::SetGift);
}

void WindowGift::SetGift(GiftInside inside) {
    gift = inside;
    const auto type = static_cast<std::size_t>(inside.giftType);
    // A type past the end of the list gets an empty sprite: with four sprites, types 0 to 3 have a
    // picture and type 4 has none.
    icon->sprite = type < allSprite.size() ? allSprite[type] : Sprite();
    text->SetText(GainText(inside.giftValue, inside.GetText()));
}

void WindowGift::Close() {
    if (!IsVisible) return;
    // The member is emptied before anything is granted, so a Close reached again from a listener
    // finds no gift to pay out twice.
    if (const std::optional<GiftInside> claimed = std::exchange(gift, std::nullopt)) {
        Grant(*claimed);
        EventsController::Broadcast(EventsType::GiftClaim);
        World::LevelController::instance().GiftTaken();
    }
    WindowPopUp::Close();
}

void WindowGift::Grant(const GiftInside& inside) const {
    const auto addCurrency = [&](CurrencyID id) {
        UIManager::instance().FlashCounters();
        CurrenciesManager::instance().AddCurrencyAnimated({id, inside.giftValue}, icon->transform().position());
    };
    const auto addPowerUp = [&](PowerUpID id) { World::PowerUpsManager::instance().AddPowerUp(id, inside.giftValue); };

    // A new gift type needs its own case here, since a value that matches none grants nothing.
    switch (inside.giftType) {
        case GiftInside::Gifts::Coins: return addCurrency(CurrencyID::Coin);
        case GiftInside::Gifts::Energy: return addCurrency(CurrencyID::Energy);
        case GiftInside::Gifts::StepBack: return addPowerUp(PowerUpID::step_back);
        case GiftInside::Gifts::Magnet: return addPowerUp(PowerUpID::coins_magnet);
        case GiftInside::Gifts::Shield: return addPowerUp(PowerUpID::shield);
        case GiftInside::Gifts::Laser: return addPowerUp(PowerUpID::laser_shot);
    }
}

}  // namespace Golf::UI
