/*
 * Builds the shop screen from the catalogue: the unlimited offer first, then the coin cards, then
 * a grid of energy cards, all in one scrolling list. Each card builder lays out a card and a
 * stage, has AddItem put the UI::ButtonShop and the picture on them, adds the amount label and
 * calls AddPriceButton. AddItem has to come before AddPriceButton, which reads the item's data.
 * The finished items go into the screen's two button lists.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "app/templates/menu/ShopCatalogue.h"
#include "engine/storage/Assets.h"
#include "ui/shop/ScreenShop.h"

namespace Golf::App {
namespace {

constexpr float WIDTH = 1000;
// Three small cards of 316 and two gaps of 26 make exactly WIDTH, so these numbers have to change
// together.
constexpr int CARDS_IN_A_ROW = 3;
constexpr Color HEADING_OUTLINE = Color::Hex(0x1C3F9C);
constexpr Gradient UNLIMITED_SKY{Color::Hex(0xB064FF), Color::Hex(0x6A3FE0)};
constexpr Gradient COINS_SKY{Color::Hex(0x9FE0FF), Color::Hex(0x56B6F7)};
constexpr Gradient ENERGY_SKY{Color::Hex(0xFFE9A0), Color::Hex(0xFFC94F)};

// The picture on its glow, and everything else that all items have.
UI::ButtonShop& AddItem(Node card, Node stage, UI::ScreenShop& shop, const ShopOffer& offer, float pictureSize) {
    auto& item = card.Named("[Item] " + offer.ID).Add<UI::ButtonShop>();
    item.shop = shop;
    item.data = offer;
    // What is made later lies on top: rays, glow, picture, then sparkles. The rays start hidden
    // and are handed to the item as its shine.
    item.shine = Motion::Spinning(stage.Icon("effects/rays", pictureSize * 1.2f), 14).Hidden();
    stage.Icon("effects/glow", pictureSize * 1.2f).Tint(Theme::WHITE.WithAlpha(0.75f));
    item.icon = stage.Icon(offer.picture, pictureSize);
    // The card's place among its siblings shifts its sparkles, so that neighbours do not twinkle
    // in step: the third child gets 0.6.
    const float phase = static_cast<float>(card.object().siblingIndex()) * 0.3f;
    Motion::Twinkling(stage.Icon("effects/sparkle", 40).At(-0.52f * pictureSize, 0.3f * pictureSize), 2.2f, phase);
    Motion::Twinkling(stage.Icon("effects/sparkle", 28).At(0.54f * pictureSize, -0.1f * pictureSize), 1.7f, phase);

    const Node badge = card.Raised(Theme::RED, 216, 52).TopRight(100, 0).Turn(-7).Hidden();
    badge.Label(Term("shop_best_offer"), 28).MaxWidth(190);
    item.bestOffer = badge;
    return item;
}

Node AddPriceButton(Node card, UI::ButtonShop& item, const Theme::Surface& surface, float width, float height) {
    // An offer for a video is blue with the video glyph, whatever surface the caller gave.
    const bool isForVideo = item.data->isForVideo();
    const Node button =
        card.Button(isForVideo ? Theme::BLUE : surface, width, height).OnClick(HANDLER(item, OnClickBuy));
    const Node row = button.Row(14).At(0, 2);
    row.Icon(isForVideo ? "glyphs/video" : "currency/coin", height * 0.66f);
    // Leaves room for the icon, the gap and the margins: a button of 360 by 104 has an icon of
    // 68.64 and lets the price take 235.2.
    item.price = row.Label("", std::round(height * 0.54f)).MaxWidth(width - height * 1.2f);
    return button;
}

UI::ButtonShop& AddUnlimited(Node list, UI::ScreenShop& shop, const ShopOffer& offer) {
    const Node card = list.Banner(UNLIMITED_SKY, WIDTH, 330);
    const Node stage = card.Group("Stage").Left(232);
    // AddItem's rays start hidden, so the banner gets visible ones of its own, made first to lie
    // beneath the picture.
    Motion::Spinning(stage.Icon("effects/rays", 316).Tint(Theme::WHITE.WithAlpha(0.7f)), 20);
    UI::ButtonShop& item = AddItem(card, stage, shop, offer, 320);
    card.Label(Term("shop_unlimited_energy"), 58).Outlined(Theme::VIOLET.lip).MaxWidth(520).At(200, 94);
    item.amount = card.Label("", 36).Sentence().MaxWidth(520).At(200, 26);
    item.isShowDesc = true;

    // A second component on the same card, which refers to the item and to its price button; the
    // screen keeps it as buttonUnlim.
    auto& unlimited = card.Add<UI::ButtonShopUnlim>();
    unlimited.buttonShop = item;
    unlimited.button = AddPriceButton(card, item, Theme::GOLD, 360, 108).At(200, -72);
    shop.buttonUnlim = unlimited;
    return item;
}

UI::ButtonShop& AddWideCard(Node list, UI::ScreenShop& shop, const ShopOffer& offer) {
    const Node card = list.Card(WIDTH, 280);
    const Node stage = card.Box(COINS_SKY, 430, 256, 34).Left(227);
    UI::ButtonShop& item = AddItem(card, stage.Group("Stage").At(-84, 0), shop, offer, 210);
    item.amount = stage.Label("", 92).Outlined().MaxWidth(190).At(112, 0);
    card.Paragraph(Term(offer.desc), 38, 480, 100).At(222, 62);
    AddPriceButton(card, item, Theme::GREEN, 360, 104).At(222, -56);
    return item;
}

UI::ButtonShop& AddSmallCard(Node grid, UI::ScreenShop& shop, const ShopOffer& offer) {
    const Node card = grid.Card(316, 404);
    const Node stage = card.Box(ENERGY_SKY, 292, 256, 34).Top(0, 140);
    UI::ButtonShop& item = AddItem(card, stage.Group("Stage").At(0, 18), shop, offer, 186);
    item.amount = stage.Label("", 60).Outlined().Bottom(0, 34);
    AddPriceButton(card, item, Theme::GREEN, 276, 100).Bottom(0, 72);
    return item;
}

void AddHeading(Node list, std::string_view term) {
    const Node heading = list.Group("Heading", WIDTH, 76);
    // Each line is 350 wide and starts 8 from the edge, which leaves 284 between the two for a
    // caption of up to 260.
    heading.Box(Theme::WHITE.WithAlpha(0.3f), 350, 6, 3).Left(183, -6);
    heading.Box(Theme::WHITE.WithAlpha(0.3f), 350, 6, 3).Right(183, -6);
    heading.Label(Term(term), 60).Outlined(HEADING_OUTLINE).MaxWidth(260).At(0, -6);
}

}  // namespace

void AddShopScreen(Node screens) {
    const auto catalogue = Assets::Load<ShopCatalogue>("data/shop.json");
    auto [shop, node] = AddScreen<UI::ScreenShop>(screens, "Shop");
    AddBackdrop(node, Theme::SHOP_BACKDROP);
    const Node list = AddScreenArea(node).ScrollList(Theme::GAP, 16, 56);
    shop.scroll = list;

    UI::ButtonShop& unlimited = AddUnlimited(list, shop, catalogue.unlimited);
    AddHeading(list, "shop_coins");
    for (const ShopOffer& offer : catalogue.coins) shop.buttonsCoins.emplace_back(AddWideCard(list, shop, offer));
    AddHeading(list, "shop_energies");
    const Node grid = list.Grid(CARDS_IN_A_ROW, 26);
    for (const ShopOffer& offer : catalogue.energy) shop.buttonsEnergy.emplace_back(AddSmallCard(grid, shop, offer));
    // The unlimited card comes first on the screen but last among the energy buttons.
    shop.buttonsEnergy.emplace_back(unlimited);

    list.BareButton("Privacy", 420, 80)
        .OnClick(HANDLER(shop, OnClickTermsOfService))
        .Label(Term("shop_privacy"), 34)
        .Sentence()
        .Tint(Theme::WHITE.WithAlpha(0.75f));
}

}  // namespace Golf::App
