/*
 * Builds the windows that offer or give something: extra hits, energy, a gift, and the details of
 * a power-up. The two selling windows share their parts: a paid and a video offer side by side,
 * each a well with a picture, an amount and a button that the caller captions. Amounts and prices
 * start empty and are reached through the handles stored in the window, so a label without a
 * stored handle would stay blank. Prices come from a data file, the other measures from the code.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/level/LevelWindows.h"
#include "app/templates/widgets/Celebration.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Localization.h"
#include "ui/level/WindowAdditionalHits.h"
#include "ui/level/WindowGift.h"
#include "ui/level/WindowNoCurrency.h"
#include "ui/level/WindowPowerUpInfo.h"

namespace Golf::App {
namespace {

// One file holds the prices of both selling windows; each loads it while being built and takes its
// own field.
struct OfferPrices {
    CurrencyPrice additionalHits;
    CurrencyPrice energy;

    JSON_FIELDS(additionalHits, energy)

    static OfferPrices Load() { return Assets::Load<OfferPrices>("data/level_offers.json"); }
};

// One of the two things that a window sells: a picture, what it is, and the button that gets it.
struct Offer {
    Node amount;
    Node button;
};

Offer AddOffer(Node row, const Theme::Surface& surface, Sprite picture) {
    const Node well = row.Well(348, 440);
    well.Icon("effects/glow", 340).Top(0, 124);
    well.Icon(std::move(picture), 190).Top(0, 124);
    // The button is answered without a caption, since one offer shows a price on it and the other
    // a video sign.
    return {well.Label("", 52).MaxWidth(310).Top(0, 258), well.Button(surface, 300, 108).Bottom(0, 86)};
}

// Answers the price's label.
Node AddCoinPrice(Node parent) {
    const Node row = parent.Row(12);
    row.Icon("currency/coin", 64);
    // The label is answered rather than the row, so that the caller can store it and have the
    // price written into it. The row takes its width from the coin and the number.
    return row.Label("", 54);
}

// Takes the base class that both selling windows share. The loading sign begins hidden beside the
// video sign, and the window holds handles to both, so it can exchange them.
void AddVideoCaption(Node button, UI::WindowVideoOffer& window) {
    const Node row = button.Row(14);
    window.iconFree = row.Icon("glyphs/video", 68);
    window.rectLoading = Motion::Spinning(row.Icon("glyphs/loading", 68), 1).Hidden();
    row.Label(Term("level_free"), 54);
}

}  // namespace

Node AddAdditionalHitsWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowAdditionalHits>(windows);
    window.price = OfferPrices::Load().additionalHits;
    const Node card = AddDialog(body, Term("level_out_of_hits"), 840, 900);
    window.textTitle = card;
    card.Paragraph(Term("level_out_of_hits_text"), 44, 720, 110).Top(0, 172);

    const Node offers = card.Row().Top(0, 470);
    const Offer paid = AddOffer(offers, Theme::GREEN, "shop/hits_many");
    window.textHits = paid.amount;
    window.buttinBuy = paid.button.OnClick(HANDLER(window, OnPressBuy));
    window.textPrice = AddCoinPrice(paid.button);
    const Offer video = AddOffer(offers, Theme::BLUE, "shop/hits_one");
    window.textFreeHits = video.amount;
    window.buttinFree = video.button.OnClick(HANDLER(window, OnPressFree));
    AddVideoCaption(video.button, window);

    // It arrives as the window begins to accept it.
    const Node giveUp = card.Button(Theme::RED, 400, 108, Term("level_give_up")).Bottom(0, 112);
    // The button has no size until 1.05 seconds after the clip starts and is full-grown at 1.35.
    giveUp.OnClick(HANDLER(window, Lose))
        .Add<Animator>()
        .Default(Clip().Scale(giveUp, {{1.05f, 0}, {1.35f, 1, Ease::OutBack}}));
    return window.gameObject();
}

Node AddNoCurrencyWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowNoCurrency>(windows);
    window.price = OfferPrices::Load().energy;
    const Node card = AddDialog(body, Term("level_need_more"), 840, 790, Theme::VIOLET);
    AddCloseButton(card, HANDLER(window, Close));
    window.iconCurrency = card.Icon({}, 110).Top(-300, 190);
    // The icon ends 245 left of the middle and the text begins 231 left of it, which leaves 14
    // units between them.
    window.subTitle = card.Paragraph("", 44, 590, 130).Top(64, 190);

    const Node offers = card.Row().Top(0, 510);
    const Offer paid = AddOffer(offers, Theme::GREEN, "shop/energy_medium");
    window.textCurrency = paid.amount;
    window.buttonBuy = paid.button.OnClick(HANDLER(window, OnPressBuy));
    window.textPrice = AddCoinPrice(paid.button);
    const Offer video = AddOffer(offers, Theme::BLUE, "shop/energy_small");
    window.textFreeCurrency = video.amount;
    // OnClick answers the button again, so the caption goes onto the same one.
    AddVideoCaption(video.button.OnClick(HANDLER(window, OnPressFree)), window);
    return window.gameObject();
}

Node AddGiftWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowGift>(windows);
    window.allSprite = {"shop/coins_small", "powerups/step_back", "powerups/magnet",
                        "powerups/shield",  "powerups/laser",     "shop/energy_medium"};
    // Rays and sparkles come before the prize so that they lie behind it.
    AddRays(body, 1400).At(0, 80);
    AddSparkles(body, 520).At(0, 130);
    body.Ribbon(760, Term("level_gift"), Theme::GOLD).At(0, 480);

    const Node prize = body.Raised(Theme::CREAM, 380, 370).At(0, 90);
    // The prize pops in by the scale of its outer node, while the bobbing below belongs to the
    // icon inside. On separate nodes neither motion overwrites the other.
    prize.Add<Animator>().Default(Clip().Scale(prize, {{0.15f, 0}, {1.1f, 1, Ease::OutElastic}}));
    window.icon = Motion::Bobbing(prize.Icon({}, 280), 8, 2);
    window.text = body.Label("", 84).Outlined().MaxWidth(960).At(0, -220);
    body.Button(Theme::GREEN, 460, 136, Term("level_claim")).At(0, -430).OnClick(HANDLER(window, Close));
    return window.gameObject();
}

Node AddPowerUpInfoWindow(Node windows) {
    constexpr float POWER_UP_BAR_HEIGHT = 270;
    auto [window, body] = AddWindow<UI::WindowPowerUpInfo>(windows);
    // The other power-up buttons stay within reach.
    window.GetComponent<HitArea>()->raycastMargins.bottom = POWER_UP_BAR_HEIGHT;

    // The card's centre is 650 above the bottom and the card is 600 high, so its lower edge stays
    // 80 above the strip left free for the power-up bar.
    const Node card = AddDialog(body, "", 840, 600, Theme::VIOLET).Bottom(0, POWER_UP_BAR_HEIGHT + 380);
    window.textTitle = card;
    AddCloseButton(card, HANDLER(window, Close));
    window.icon = Motion::Bobbing(card.Well(230, 230).TopLeft(175, 255).Icon({}, 180), 6, 2);
    window.textInfo = card.Paragraph("", 42, 470, 240).Top(135, 255);

    // All four actions are given the same place and size and cover each other. The window gets a
    // handle to each, and has to show just the one that fits the state of the power-up.
    const auto addAction = [card](const Theme::Surface& surface) {
        return card.Button(surface, 620, 128).Bottom(0, 124);
    };
    const Node use = addAction(Theme::GREEN).OnClick(HANDLER(window, OnClickUse));
    use.Label(Term("label_use"), 68);
    window.buttonUse = use;

    const Node buy = addAction(Theme::GOLD).OnClick(HANDLER(window, OnClickBuy));
    // The outer row keeps 36 between the words and the price; the row made by AddCoinPrice keeps
    // 12 between coin and number.
    const Node offer = buy.Row(36);
    // The amount is passed into the text from the window's own constant, so the caption follows
    // when that constant changes.
    offer.Label(Localization::Text("level_buy_some", UI::WindowPowerUpInfo::BUY_AMOUNT), 60);
    window.textBuyPrice = AddCoinPrice(offer);
    window.buttonBuy = buy;

    // The grey actions still answer a press: this one and the one for an unusable power-up both
    // close the window.
    const Node locked = addAction(Theme::GREY).OnClick(HANDLER(window, Close));
    const Node condition = locked.Row(16);
    condition.Icon("icons/lock", 76);
    window.textUnlockLevel = condition.Label("", 46).MaxWidth(470);
    window.buttonUnlock = locked;

    const Node unusable = addAction(Theme::GREY).OnClick(HANDLER(window, Close));
    unusable.Label(Term("level_cant_use"), 50);
    window.buttonCantUse = unusable;
    return window.gameObject();
}

}  // namespace Golf::App
