/*
 * Fills a shop button from its item and passes a click on to the shop screen. The unlimited-energy
 * wrapper adds a lock and an "enabled" label on top of the same button.
 */
#include "ui/shop/ButtonShop.h"

#include "engine/storage/Localization.h"
#include "ui/shop/ScreenShop.h"

namespace Golf::UI {

void ButtonShop::UpdateUI() {
    if (!data) return;
    price->SetText(data->isForVideo() ? Localization::Text("shop_free") : std::to_string(data->price.Value));
    if (isShowDesc) {
        // The description may be a localization term or plain text, which is shown as it stands.
        amount->SetText(Localization::HasTerm(data->desc) ? Localization::Text(data->desc) : data->desc);
    } else {
        amount->SetText(std::to_string(data->reward.Value));
    }
    shine->SetActive(data->isBestOffer);
    bestOffer->SetActive(data->isBestOffer);
}

void ButtonShop::OnClickBuy() {
    if (data) shop->TryBuy(*data, *this);
}

std::optional<std::string> ButtonShopUnlim::ID() const {
    return buttonShop && buttonShop->data ? std::optional(buttonShop->data->ID) : std::nullopt;
}

void ButtonShopUnlim::SetUnlimEnabled(bool isEnable) {
    button->SetInteractable(!isEnable);
    // Switching off does not restore the label; the button's own UpdateUI writes the amount again.
    if (isEnable) buttonShop->amount->SetText(Localization::Text("label_enabled"));
}

}  // namespace Golf::UI
