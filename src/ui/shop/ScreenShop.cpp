/*
 * Runs one purchase at a time: TryBuy stores the item and button, Buy waits briefly, then pays
 * with currency or asks for a video. Both ways lead through OnPurchase, which grants the item, or
 * straight to EndBuying, which stops the timer and tidies up the windows. A video answer may come
 * after the time limit, so it carries its own item id.
 */
#include "ui/shop/ScreenShop.h"

#include "engine/core/Log.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/ads/AdsHelper.h"
#include "ui/options/WebLinks.h"
#include "ui/windows/WindowAlert.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {
namespace {

constexpr float BUY_DELAY = 0.2f;
constexpr float VIDEO_TIMEOUT = 6;

}  // namespace

void ScreenShop::UpdateScreen() {
    StartCoroutine(RefreshButtons());
}

Routine ScreenShop::RefreshButtons() {
    co_await NextFrame();
    for (ButtonShop* button : allButtons()) button->UpdateUI();
    // Comes after the loop, because a button's UpdateUI would overwrite the "enabled" label.
    buttonUnlim->SetUnlimEnabled(CurrenciesManager::instance().Energy().isUnlimEnabled());
}

void ScreenShop::TryBuy(const ShopItemData& item, ButtonShop& button) {
    // Copied, so the purchase doesn't depend on the button's data staying unchanged.
    buyingItem = item;
    buyingButton = button;
    // A second press within the 0.2 second delay replaces the first, so a double tap pays once.
    buying.Stop();
    buying = StartCoroutine(Buy());
}

Routine ScreenShop::Buy() {
    co_await Seconds(BUY_DELAY);
    if (!buyingItem.isForVideo()) co_return BuyForCurrency();
    AskForVideo();
    // An answer in time ends this wait through EndBuying; otherwise the player gets the error
    // alert after 6 seconds.
    co_await Seconds(VIDEO_TIMEOUT);
    Log::Info("[ScreenShop] Buying Timeout...");
    EndBuying(false);
}

void ScreenShop::BuyForCurrency() {
    const Vec3 priceLabel = buyingButton->price->transform().position();
    if (CurrenciesManager::instance().TryBuyAnimated("shop_item_" + buyingItem.ID, buyingItem.price, priceLabel)) {
        return OnPurchase(true, buyingItem.ID);
    }
    // Too little currency is no error: passing true skips the alert, and only the sound tells the
    // player.
    EndBuying(true);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::cantDo);
}

void ScreenShop::AskForVideo() {
    WindowsManager::instance().windowWait->Open();
    // The id travels with the request: an answer after the time limit must not grant what was pressed since.
    ::Services::Ads::AdsHelper::instance().manager->ShowAd(
        ::Services::Ads::AdType::RewardedVideo,
        [self = Handle(this), id = buyingItem.ID](bool /*wasWatched*/) {
            // The screen may be gone by the time the answer comes.
            if (self) self->OnPurchase(true, id);
        },
        [self = Handle(this)](const std::string&) {
            if (self) self->EndBuying(false);
        });
}

void ScreenShop::OnPurchase(bool isSuccess, const std::string& id) {
    if (isSuccess) {
        // Normally the item just pressed. After a timeout another may have been pressed since, and
        // then the answered one is looked up among the buttons.
        const ShopItemData* item = id == buyingItem.ID ? &buyingItem : GetItemWithID(id);
        if (item && buyingButton) {
            Grant(*item);
        } else {
            Log::Error("[Shop] Cant find product with id = {}", id);
        }
    }
    EndBuying(isSuccess);
}

void ScreenShop::Grant(const ShopItemData& item) {
    CurrenciesManager& currencies = CurrenciesManager::instance();
    // If the unlimited button has no item its ID is empty, which equals no string, so the reward
    // is added as currency.
    if (item.ID != buttonUnlim->ID()) {
        return currencies.AddCurrencyAnimated(item.reward, buyingButton->transform().position());
    }
    currencies.Energy().EnableUnlimitEnergy();
    buttonUnlim->SetUnlimEnabled(currencies.Energy().isUnlimEnabled());
}

void ScreenShop::EndBuying(bool isSuccess) {
    buying.Stop();
    WindowsManager& windows = WindowsManager::instance();
    windows.windowWait->Close();
    WindowAlert& alert = *windows.windowAlert;
    if (!isSuccess) {
        alert.Open("", Localization::Text("error_somesing_went_wrong"), true, nullptr);
    } else if (alert.IsVisible) {
        alert.Close();
        alert.OnClose();
    }
}

const ShopItemData* ScreenShop::GetItemWithID(const std::string& id) const {
    for (const ButtonShop* button : allButtons()) {
        // Points into the button's own data, not into the temporary list, so it outlives this
        // loop.
        if (button->data && button->data->ID == id) return &*button->data;
    }
    return nullptr;
}

void ScreenShop::OnClickTermsOfService() {
    WebLinks::OpenPrivacyPolicy();
}

std::vector<Handle<ButtonShop>> ScreenShop::allButtons() const {
    // A copy, so that appending the energy buttons leaves the coin list as it was.
    std::vector<Handle<ButtonShop>> buttons = buttonsCoins;
    buttons.insert(buttons.end(), buttonsEnergy.begin(), buttonsEnergy.end());
    return buttons;
}

}  // namespace Golf::UI
