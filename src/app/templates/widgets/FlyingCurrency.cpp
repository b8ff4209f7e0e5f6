/*
 * Sets up the generator for icons that fly to the coin and energy counters. FlyingIcon makes a
 * template for each currency, and AddCurrencyGenerator hands over both templates, the targets and
 * the layer that holds the icons.
 */
#include "app/templates/widgets/FlyingCurrency.h"

#include "app/templates/kit/Kit.h"
#include "ui/currency/Generator.h"

namespace Golf::App {
namespace {

Template FlyingIcon(Sprite sprite, Color glow) {
    // The sprite and the colour are captured by value, because the template builds its objects
    // after this function has returned.
    const auto build = [sprite, glow](GameObject& object) {
        constexpr float FLIGHT_TIME = UI::GeneratedCurrency::FLIGHT_TIME;
        const Node root(object);
        auto& flier = root.Add<UI::GeneratedCurrency>();
        flier.glow = root.Icon("effects/glow", 280).Tint(glow.WithAlpha(0.8f));
        // The same sprite in ink, 10 lower and added before the icon so that it lies beneath.
        flier.shadow = root.Icon(sprite, 120).Tint(Theme::INK.WithAlpha(0.3f)).At(0, -10);
        flier.icon = root.Icon(sprite, 120);
        flier.text = root.Label("", 64).Outlined().AlignLeft().At(72, 0);
        // Stays opaque for 60 percent of the flight and reaches 0 just as the flight ends.
        flier.animator = root.Add<Animator>().OnTrigger(
            "Fade", Clip().Float(Motion::Alpha(root), {{FLIGHT_TIME * 0.6f, 1}, {FLIGHT_TIME, 0, Ease::InQuad}}));
    };
    return {"Flying Currency", build};
}

}  // namespace

void AddCurrencyGenerator(Node layer, GameObject& targetCoins, GameObject& targetEnergy) {
    const Node root = layer.Layer("Generator");
    auto& generator = root.Add<UI::Generator>();
    generator.parentGenerated = root;
    generator.originCoins = FlyingIcon("currency/coin", Theme::GOLD.top);
    generator.originEnergy = FlyingIcon("currency/energy", Theme::BLUE.top);
    generator.targetCoins = targetCoins;
    generator.targetEnergy = targetEnergy;
}

}  // namespace Golf::App
