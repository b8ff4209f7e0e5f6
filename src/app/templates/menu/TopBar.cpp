/*
 * Builds the bar with the coin and energy counters. AddTopBar makes both with AddCounter, gives
 * them to the panel, and passes their objects to the currency generator. The numbers start empty:
 * a counter's Add and Remove triggers bump its icon and make its UI::PanelCurrency update the
 * value on the way.
 */
#include "app/templates/menu/TopBar.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/widgets/FlyingCurrency.h"

namespace Golf::App {
namespace {

constexpr float BAR_HEIGHT = 216;
constexpr float COUNTER_WIDTH = 330;
constexpr float COUNTER_SPACING = 436;
constexpr float CHANGE_MOMENT = 0.1f;

Node AddCounter(Node bar, std::string name, Sprite sprite, std::optional<Handler> toShop) {
    const Node counter = bar.DarkBar(COUNTER_WIDTH, 86, Theme::RADIUS_WELL).Named(std::move(name)).BlocksTouches();
    const Node icon = counter.Icon(std::move(sprite), 108).Left(0);
    // Without the plus button the number may be wider, 240 rather than 180, and moves right into
    // the free place.
    const Node number = counter.Label("", 46).MaxWidth(toShop ? 180 : 240).At(toShop ? -12 : 22, 0);
    if (toShop) counter.IconButton(Theme::GREEN, 64, "glyphs/plus").Right(44, 3).OnClick(std::move(*toShop));

    auto& panel = counter.Add<UI::PanelCurrency>();
    panel.text = number;
    // Called 0.1 into the bump, so that the number changes while the icon moves. The panel sits on
    // the same object as the animator, so the reference lasts as long as the clips.
    const auto update = [&panel] { panel.UpdateValue(); };
    counter.Add<Animator>()
        .OnTrigger("Add", Motion::Bump(icon, 1.3f).Call(CHANGE_MOMENT, update))
        .OnTrigger("Remove", Motion::Bump(icon, 0.86f).Call(CHANGE_MOMENT, update));
    return counter;
}

void AddTestControls(Node energy, UI::PanelTopMainMenu& panel) {
    const Node controls = energy.Row().Named("Test Controls").Bottom(0, -120).Hidden();
    controls.IconButton(Theme::NAVY, 64, "glyphs/minus").OnClick(HANDLER(panel, OnClickEnergyMinus));
    controls.IconButton(Theme::NAVY, 64, "glyphs/plus").OnClick(HANDLER(panel, OnClickEnergyPlus));
}

}  // namespace

UI::PanelTopMainMenu& AddTopBar(Node parent, Node flightLayer, bool leadsToShop) {
    const Node bar = parent.Group("[Panel] Top Main Menu", Canvas::REFERENCE_SIZE.x, BAR_HEIGHT).Top(0, BAR_HEIGHT / 2);
    auto& panel = bar.Add<UI::PanelTopMainMenu>();
    panel.hidePositionOffset = {0, 2 * BAR_HEIGHT};

    const auto shop = [&](Handler handler) { return leadsToShop ? std::optional(handler) : std::nullopt; };
    // Without plus buttons the pair is centred: counters 330 wide at -191 and 245 reach from -356
    // to 410, and the left icon sticks out by 54, which makes it -410 to 410.
    const float left = leadsToShop ? -291 : -191;
    const Node coins = AddCounter(bar, "Coins", "currency/coin", shop(HANDLER(panel, OnClickCoins))).At(left, 0);
    const Node energy =
        AddCounter(bar, "Energy", "currency/energy", shop(HANDLER(panel, OnClickEnergy))).At(left + COUNTER_SPACING, 0);
    panel.panelCoins = coins;
    panel.panelEnergy = energy;
    AddCurrencyGenerator(flightLayer, coins.Get<Image>().gameObject(), energy.Get<Image>().gameObject());

    const Node timer = energy.Chip(208, 44).Bottom(0, -34).Hidden();
    panel.plateEnergyTimer = timer;
    panel.labelEnergyTimer = timer.Label("", 28).Sentence().MaxWidth(190);
    AddTestControls(energy, panel);
    return panel;
}

}  // namespace Golf::App
