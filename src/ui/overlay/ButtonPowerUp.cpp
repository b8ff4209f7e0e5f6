/*
 * Draws one power-up's stock and lock, and opens the info window for it on a click. Until SetData
 * has supplied a power-up, refreshes and clicks do nothing.
 */
#include "ui/overlay/ButtonPowerUp.h"

#include "ui/level/WindowPowerUpInfo.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {
namespace {

constexpr float PLUS_SCALE = 1.5f;

}  // namespace

void ButtonPowerUp::SetData(World::PowerUp& powerUp) {
    data = &powerUp;
    UpdateUI();
}

void ButtonPowerUp::UpdateUI() {
    if (!data) return;
    const bool isInStock = data->Count() > 0;
    icon->sprite = data->Icon();
    // An empty stock shows an enlarged "+" in place of the number: 3 left reads "3" at scale 1,
    // none left reads "+" at 1.5.
    count->SetText(isInStock ? std::to_string(data->Count()) : "+");
    count->transform().SetLocalScale(isInStock ? 1 : PLUS_SCALE);
    lockImage->gameObject().SetActive(data->Locked());
    countImage->gameObject().SetActive(!data->Locked());
    OnRefreshed(*data);
}

void ButtonPowerUp::OnClick() {
    if (data) UIManager::instance().windowPowerUpInfo->Open(*this);
}

void ButtonPowerUp::SetOnTop(bool onTop) {
    // Only the icon object changes parent. The button itself stays in the bar, so its own position
    // still tells where the icon belongs.
    buttonIcon->SetParent(onTop ? panelOnTop.get() : &gameObject());
    // The bar may have slid while the button was lifted.
    buttonIcon->transform().SetPosition(transform().position());
}

}  // namespace Golf::UI
