/*
 * Builds the prize wheel's window, the button that opens it, and the layering that lifts the
 * counters over it. The turning is split over two nested nodes: the animator from Animate turns
 * the wheel, and the window gets the disc inside it as rectWheelOffset, so that the two angles add
 * up. AddSpinWheel stores the window in ui.manager and KeepCountersAboveWheel reads it from there,
 * so AddSpinWheel has to run first.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "foundation/progress/GameData.h"
#include "ui/currency/Generator.h"
#include "ui/wheel/ButtonSpinWheel.h"
#include "ui/wheel/CountersAboveWheel.h"
#include "ui/wheel/WindowSpinWheel.h"

namespace Golf::App {
namespace {

using UI::WindowSpinWheel;

constexpr int SECTORS = GameData::Rewards::WHEEL_SECTORS;
constexpr float SECTOR_DEGREES = 360.f / SECTORS;
constexpr float WHEEL_SIZE = 860;
constexpr Color RAYS = Color::Hex(0xE48CFF);
constexpr float POINTER_FLICK = 22;  // degrees

UI::ItemSpinGift& AddSector(Node disc, int index) {
    const Node sector = disc.Group("Sector");
    const Node prize = sector.Group("Prize").At(0, 290);
    auto& gift = sector.Add<UI::ItemSpinGift>();
    // Negative because a negative turn is clockwise: with eight sectors, the one with index 2
    // would get -90. The sector itself is not turned here.
    gift.offset = -SECTOR_DEGREES * static_cast<float>(index);
    gift.shadow = prize.Icon({}, 120, 36).Tint(Theme::WHITE.WithAlpha(0.4f)).At(0, -54);
    gift.icon = prize.Icon({}, 128);
    gift.amount = prize.Label("", 52).Outlined().MaxWidth(130).At(0, -98);
    gift.animator = sector.Add<Animator>().OnTrigger(
        "Win", Clip().Scale(prize, {{0, 1}, {0.3f, 1.45f, Ease::OutBack}, {0.6f, 1.45f}, {1, 1, Ease::InOutCubic}}));
    return gift;
}

// The wheel winds up and runs, then slows to rest with no turn of its own: the disc inside it holds the result.
Animator& Animate(Node wheel, Node pointer) {
    // The clips keep this after Animate has returned, so it copies both nodes; stop below is
    // called only before the return and may capture by reference.
    const auto turn = [=](float clockwise) {
        wheel.Turn(-clockwise);
        // Each peg pushes the pointer aside just before it passes.
        const float toPeg = Repeat(clockwise / SECTOR_DEGREES + 0.5f, 1);
        // At rest toPeg is 0.5, halfway between two pegs. From 0.65 to 1 the pointer swings out to
        // 22 degrees, then toPeg wraps to 0 and it drops back.
        pointer.Turn(POINTER_FLICK * InverseLerp(0.65f, 1, toPeg));
    };
    // Runs through whole turns up to 0, from -1080 for three, so that the wheel ends upright and
    // adds nothing to the disc's angle.
    const auto stop = [&](float turns, Ease ease) {
        return Clip().Float(turn, {{0, -360 * turns}, {WindowSpinWheel::STOP_TIME, 0, ease}});
    };
    // The spin first winds back by 14 degrees. Its last key lies 0.1 past SPIN_TIME, so the wheel
    // is still moving when that time is up.
    return wheel.Add<Animator>()
        .OnTrigger("Spin", Clip().Float(turn, {{0, 0},
                                               {0.35f, -14, Ease::OutSine},
                                               {1.3f, 560, Ease::InQuad},
                                               {WindowSpinWheel::SPIN_TIME + 0.1f, 2740}}))
        .OnTrigger("Stop1", stop(3, Ease::OutCubic))
        .OnTrigger("Stop2", stop(2, Ease::OutQuart))
        .OnTrigger("Stop3", stop(4, Ease::OutQuad));
}

WindowSpinWheel& AddWheelWindow(const Interface& ui) {
    auto [window, body] = AddWindow<WindowSpinWheel>(ui.windows);
    const Node stand = body.Group("Stand", WHEEL_SIZE, WHEEL_SIZE).At(0, -20);
    stand.Icon("effects/glow", 1700).Tint(Theme::VIOLET.bottom);
    Motion::Spinning(stand.Icon("effects/rays", 1400).Tint(RAYS), 40);
    const Node wheel = stand.Group("Wheel");
    // The picture is chosen by the number of sectors, so another number needs a disc picture of
    // its own.
    const Node disc = wheel.Icon(fmt::format("wheel/disc_{}", SECTORS), WHEEL_SIZE);
    for (int i = 0; i < SECTORS; ++i) window.gifts.emplace_back(AddSector(disc, i));
    stand.Icon("wheel/hub", 180);
    window.rectWheelOffset = disc;
    window.animatorSpinWheel = Animate(wheel, stand.Icon("wheel/pointer", 160).Pivot(0.5f, 0.7f).Top(0, -24));

    stand.Ribbon(760, Term("spin_title"), Theme::VIOLET).Top(0, -176);
    window.timer = stand.Label("", 46).Outlined().Bottom(0, -226);
    window.buttonSpinFree =
        stand.Button(Theme::GREEN, 520, 140, Term("spin_free")).Bottom(0, -104).OnClick(HANDLER(window, OnClickSpin));
    // Same size and place as the free button, so this one would cover it if both were shown.
    const Node forVideo = stand.Button(Theme::BLUE, 520, 140).Bottom(0, -104).OnClick(HANDLER(window, OnClickAdSpin));
    const Node row = forVideo.Row(20).At(0, 2);
    row.Icon("glyphs/video", 88);
    row.Label(Term("spin_again"), 60).MaxWidth(340);
    window.buttonSpinADs = forVideo;
    AddCloseButton(stand, HANDLER(window, Close)).TopRight(0, -22);
    return window;
}

}  // namespace

Node AddSpinWheel(const Interface& ui, Node parent) {
    WindowSpinWheel& window = AddWheelWindow(ui);
    ui.manager.windowSpinWheel = window;

    const Node node = parent.Button(Theme::VIOLET, 140, 134).OnClick(HANDLER(window, Open));
    const Node icon = node.Icon("icons/wheel", 130).At(0, 12);
    node.Label(Term("spin_button"), 40).MaxWidth(150).Bottom(0, 0);
    auto& button = node.Add<UI::ButtonSpinWheel>();
    button.timer = node.Label("", 32).Outlined().Bottom(0, -48);
    button.animatorShine = Motion::Breathing(node.Icon("badges/alert", 54).TopRight(6, 4), 0.12f);

    const auto tilt = [icon](float degrees) { icon.Turn(degrees); };
    // Stays still for 1.6 seconds, swings for 0.8, and starts again. Just the icon tilts, not the
    // whole button.
    const Clip shake = Clip()
                           .Float(tilt, {{1.6f, 0},
                                         {1.7f, 12, Ease::OutSine},
                                         {1.85f, -12, Ease::InOutSine},
                                         {2, 8, Ease::InOutSine},
                                         {2.4f, 0, Ease::OutBack}})
                           .Looping();
    // The clip for the off state sets the icon upright, at whatever tilt the loop was cut short.
    button.animatorButton = node.Add<Animator>().OnBool("Shake", shake, Clip().Float(tilt, {{0, 0}}));
    return node;
}

void KeepCountersAboveWheel(const Interface& ui, GameObject& topBar) {
    auto& raised = topBar.AddComponent<UI::CountersAboveWheel>();
    raised.window = ui.manager.windowSpinWheel;
    raised.counters = topBar.AddComponent<Canvas>();
    CanvasGroup* touches = topBar.GetComponent<CanvasGroup>();
    raised.countersTouches = touches ? *touches : topBar.AddComponent<CanvasGroup>();
    const GameObject& front = ui.front;
    // Needs a UI::Generator below ui.front by now; the generator's object gets a canvas of its
    // own.
    raised.flights = front.GetComponentInChildren<UI::Generator>()->gameObject().AddComponent<Canvas>();
}

}  // namespace Golf::App
