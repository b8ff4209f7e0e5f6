/*
 * Builds the gauges and counters of the interface: bar, stars, price and power indicator. Each
 * function lays out its nodes, adds the matching UI component and fills its fields with handles to
 * those nodes. The returned node is the one that carries the component, so the caller can still
 * move or rename it.
 */
#include "app/templates/widgets/Gauges.h"

#include "app/templates/kit/Kit.h"
#include "foundation/record/LevelSave.h"
#include "ui/currency/PanelPrice.h"
#include "ui/gauges/Bar.h"
#include "ui/gauges/PanelStars.h"
#include "ui/gauges/UIPowerIndicator.h"

namespace Golf::App {

Node AddBar(Node parent, float width, float height) {
    constexpr float INSET = 4;
    const Node track = parent.Box(Theme::DEEP_INK, width, height, Theme::ROUND).Named("Bar");
    // Starts with no width and has its pivot on the left edge, so the fill grows to the right. At
    // a height of 40 the inset leaves a fill of 32.
    const Node handle = track.Box(Theme::GOLD.face(), 0, height - 2 * INSET, Theme::ROUND).Pivot(0, 0.5f).Left(INSET);
    // A pale streak as a highlight, with insets that follow the bar's height.
    handle.Get<Plate>().layers.push_back({{.fill = Theme::WHITE.WithAlpha(0.55f), .radius = Theme::ROUND},
                                          {height / 3, height / 10, height / 3, height * 0.45f}});
    auto& bar = track.Add<UI::Bar>();
    bar.bar = track;
    bar.handle = handle;
    bar.isRound = true;
    return track;
}

Node AddStar(Node row, float size, float visiblePercent, bool isSound) {
    // Slightly smaller than the full star, which therefore covers it once shown.
    const Node slot = row.Icon("currency/star_empty", size * 0.96f).Named("Star");
    auto& star = slot.Add<UI::Star>();
    star.icon = slot.Icon("currency/star", size).Hidden();
    star.visiblePercent = visiblePercent;
    star.isSound = isSound;
    return slot;
}

Node AddStarArc(Node parent, float size, bool isSound) {
    // At a size of 100 the side stars measure 75.5 and sit 64.5 to either side, 20 lower than the
    // middle one.
    const float sideSize = size * 0.755f;
    const Vec2 side = Vec2(0.645f, -0.2f) * size;
    const Node arc = parent.Group("Stars");
    AddStar(arc, sideSize, LevelSave::PERCENT_STAR_1, isSound).At(-side.x, side.y).Turn(16);
    AddStar(arc, sideSize, LevelSave::PERCENT_STAR_3, isSound).At(side.x, side.y).Turn(-16);
    // Added last to lie over its neighbours. The thresholds still run from left to right: first,
    // second, third.
    AddStar(arc, size, LevelSave::PERCENT_STAR_2, isSound);
    arc.Add<UI::PanelStars>();
    return arc;
}

Node AddPrice(Node parent, float size) {
    const Node row = parent.Row(size / 6).Named("Price");
    auto& price = row.Add<UI::PanelPrice>();
    price.iconCurrency = row.Icon({}, size * 1.25f);
    price.textValue = row.Label("", size);
    return row;
}

Node AddPowerIndicator(Node parent) {
    constexpr Gradient HEAT{Color::Hex(0xFF7A2B), Color::Hex(0xFFF06A)};
    constexpr float HEIGHT = 620, SHOWN_X = 72, HIDDEN_X = -200;

    const Node frame = parent.DarkBar(64, HEIGHT + 24, 32).Named("Power Indicator").Left(HIDDEN_X);
    const Node gauge = frame.Box(HEAT, 40, HEIGHT, Theme::ROUND);
    // The pivot at the lower edge makes the line rest on the gauge's bottom at the start.
    const Node line =
        gauge.Box(Theme::WHITE, 84, 2 * UI::UIPowerIndicator::OFFSET, Theme::ROUND).Pivot(0.5f, 0).Bottom(0, 0);
    const Node pointer = gauge.DarkBar(132, 80, 32).Bottom(116, 0);
    const Node number = pointer.Label("0", 50);

    auto& indicator = frame.Add<UI::UIPowerIndicator>();
    indicator.rectParent = gauge;
    indicator.rectPointer = pointer;
    indicator.rectPointerLine = line;
    indicator.text = number;
    // Text and colour both belong to the number, so a change of colour tints the digits.
    indicator.imageColor = number;

    const auto slide = [frame](float x) { frame.Left(x); };
    const auto alpha = Motion::Alpha(frame);
    // Hiding waits 0.2 seconds before it slides out. The fade starts at 0.3 and ends together with
    // the slide at 0.45.
    indicator.animator = frame.Add<Animator>().OnBool(
        "isShowing",
        Clip().Float(slide, {{0, HIDDEN_X}, {0.25f, SHOWN_X, Ease::OutCubic}}).Float(alpha, {{0, 0}, {0.15f, 1}}),
        Clip().Float(slide, {{0.2f, SHOWN_X}, {0.45f, HIDDEN_X, Ease::InCubic}}).Float(alpha, {{0.3f, 1}, {0.45f, 0}}));
    return frame;
}

}  // namespace Golf::App
