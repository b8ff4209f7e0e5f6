#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shop/ShopItemData.h"

namespace Golf::UI {

class ScreenShop;

// One item on sale.
class ButtonShop final : public Component {
public:
    Handle<ScreenShop> shop;
    std::optional<ShopItemData> data;
    Handle<Image> icon;
    Handle<Text> price;
    Handle<Text> amount;
    Handle<GameObject> shine;
    Handle<GameObject> bestOffer;
    bool isShowDesc = false;  // the amount label shows the description instead

    void UpdateUI();
    void OnClickBuy();
};

// The unlimited-energy item, which cannot be bought while it runs.
class ButtonShopUnlim final : public Component {
public:
    Handle<Button> button;
    Handle<ButtonShop> buttonShop;

    std::optional<std::string> ID() const;
    void SetUnlimEnabled(bool isEnable);
};

}  // namespace Golf::UI
