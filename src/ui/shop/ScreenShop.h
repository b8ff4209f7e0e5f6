#pragma once

#include <vector>

#include "ui/menu/ScreenBase.h"
#include "ui/shop/ButtonShop.h"

namespace Golf::UI {

// Sells coins and energy, for coins or for a rewarded video. One purchase runs at a time.
class ScreenShop final : public ScreenBase {
public:
    ScreenShop() : ScreenBase(ScreenID::shop) {}

    std::vector<Handle<ButtonShop>> buttonsCoins;
    std::vector<Handle<ButtonShop>> buttonsEnergy;  // the unlimited-energy item's too
    Handle<ButtonShopUnlim> buttonUnlim;

    void UpdateScreen() override;
    // Takes the place of a purchase that is still waiting.
    void TryBuy(const ShopItemData& item, ButtonShop& button);
    void OnPurchase(bool isSuccess, const std::string& id);
    void EndBuying(bool isSuccess);
    const ShopItemData* GetItemWithID(const std::string& id) const;
    void OnClickTermsOfService();

private:
    Routine RefreshButtons();
    Routine Buy();
    void BuyForCurrency();
    void AskForVideo();
    void Grant(const ShopItemData& item);
    std::vector<Handle<ButtonShop>> allButtons() const;

    ShopItemData buyingItem;
    Handle<ButtonShop> buyingButton;
    RoutineHandle buying;
};

}  // namespace Golf::UI
