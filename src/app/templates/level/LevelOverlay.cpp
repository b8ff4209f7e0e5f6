/*
 * Lays out what stays on screen during play: score, hits and quest on top, power-ups at the
 * bottom, and the quest's speech bubble. Each helper builds nodes, adds the panel component that
 * runs them and fills that panel's fields with handles, sprites and colours. AddLevelOverlay calls
 * the helpers and stores the results in the hub. Animators answer triggers by name, so the names
 * here have to match those the panels send.
 */
#include "app/templates/level/LevelOverlay.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/kit/Skin.h"
#include "app/templates/widgets/Gauges.h"
#include "app/templates/widgets/MessageBanner.h"
#include "foundation/record/LevelSave.h"
#include "ui/gauges/UIPowerIndicator.h"
#include "ui/overlay/MessageText.h"
#include "ui/overlay/PanelInGameHit.h"
#include "ui/overlay/PanelInfo.h"
#include "ui/overlay/PanelPowerUps.h"
#include "ui/overlay/PanelTopInGame.h"

namespace Golf::App {
namespace {

constexpr float TOP_BAR_HEIGHT = 240;
constexpr float BOTTOM_BAR_HEIGHT = 280;
constexpr float BAR_WIDTH = 1080;
constexpr int POWER_UP_BUTTONS = 4;

// The three lists grow together, so one index picks a matching set of colours. The line is the
// trim colour moved a quarter of the way to ink.
void AddHitsSkin(UI::PanelInGameHit& panel, Color trim) {
    panel.skinsBack.push_back(trim);
    panel.skinsLine.push_back(Lerp(trim, Theme::INK, 0.25f));
    panel.skinsText.push_back(Theme::WHITE);
}

void AddScore(Node bar, UI::PanelTopInGame& top) {
    constexpr float GAUGE_WIDTH = 486;
    const Node plate = bar.DarkBar(590, 112).TopLeft(465, 128);
    top.labelScore = plate.Label("0", 42).AlignLeft().TopLeft(74, 28);
    const Node gauge = AddBar(plate, GAUGE_WIDTH, 34).At(18, -17);
    for (const float mark : {LevelSave::PERCENT_STAR_1, LevelSave::PERCENT_STAR_2, LevelSave::PERCENT_STAR_3}) {
        // The marks run from 30 to the gauge's full width of 486, so a mark of 0.5 would stand at
        // 258. The offset keeps a low mark clear of the rounded left end.
        AddStar(gauge, 70, mark, true).Left(Lerp(30.0f, GAUGE_WIDTH, mark), 0);
    }
    top.barScore = gauge;
    top.panelStars = gauge.Add<UI::PanelStars>();
}

void AddHits(Node bar, UI::PanelTopInGame& top) {
    constexpr Vec2 SIZE{172, 160};
    const Node card = bar.Card(SIZE.x, SIZE.y).TopLeft(122, 128);
    // The header is a window 52 high onto a box as large as the whole card. The box's top meets
    // the header's, so its upper corners are round while the clipping cuts its lower edge
    // straight.
    const Node header = card.Group("Header", SIZE.x, 52).Top(0, 26).Clipped();

    auto& skin = card.Add<UI::PanelInGameHit>();
    // The skins must be filled before the parts below, which start out with the colours of entry
    // 0. Those parts are white boxes, so that a tint shows as its exact colour.
    for (const std::uint32_t rgb : {0xFF6A5A, 0x2C86E0, 0x19B5B0, 0x5B4BC8}) AddHitsSkin(skin, Color::Hex(rgb));
    skin.panelBack =
        header.Box(Theme::WHITE, SIZE.x, SIZE.y, Theme::RADIUS_CARD).Tint(skin.skinsBack[0]).Top(0, SIZE.y / 2);
    skin.panelLine = header.Box(Theme::WHITE, SIZE.x, 4).Tint(skin.skinsLine[0]).Bottom(0, 2);
    skin.textLabel = header.Label(Term("level_hits"), 32).Tint(skin.skinsText[0]);

    const Node number = card.Label("", 92).MaxWidth(140).At(0, -24);
    top.labelHits = number;
    top.animatorHits = number.Add<Animator>().OnTrigger("Change", Motion::Bump(number, 1.3f));
}

void AddQuestIndicator(Node bar, UI::PanelTopInGame& top) {
    const Node slot = bar.Group("[Button] Quest", 116, 110).TopRight(240, 124).BlocksTouches();
    auto& indicator = slot.Add<UI::PanelQuestIndicator>();
    indicator.iconGlow = Motion::Breathing(slot.Icon("effects/glow", 300).Tint(Theme::GOLD.top), 0.12f);
    indicator.iconGift = slot.Raised(Theme::CREAM, 116, 110).Icon({}, 88);
    // The badge's shadow is added before the badge and sits 4 units lower, so it shows beneath it.
    indicator.shadowStatus = slot.Icon({}, 54).At(44, -54);
    indicator.iconStatus = slot.Icon({}, 54).At(44, -50);
    indicator.iconGiftActive = "icons/gift";
    indicator.iconGiftInactive = "icons/gift_grey";
    indicator.iconStatusDone = "badges/done";
    indicator.iconStatusInProgerss = "badges/open";
    indicator.iconStatusFailed = "badges/failed";
    indicator.shadowStatusDone = "badges/shadow_done";
    indicator.shadowStatusInProgerss = "badges/shadow_open";
    indicator.shadowStatusFailed = "badges/shadow_failed";
    // OnScaleUp is called 0.1 seconds into the bump, while the slot is still moving.
    indicator.animator = slot.Add<Animator>().OnTrigger(
        "ScaleUp", Motion::Bump(slot, 1.35f).Call(0.1f, [&indicator] { indicator.OnScaleUp(); }));
    top.panelQuestIndicator = indicator;
}

Node AddInGameBar(Node overlay, UI::WindowPopUp& pause) {
    const Node bar = overlay.Group("[Panel] Top In Game", BAR_WIDTH, TOP_BAR_HEIGHT).Top(0, TOP_BAR_HEIGHT / 2);
    auto& top = bar.Add<UI::PanelTopInGame>();
    // The shift is 360 units upwards for a bar 240 high, which takes it past the edge with 120 to
    // spare.
    top.hidePositionOffset = {0, 1.5f * TOP_BAR_HEIGHT};
    AddScore(bar, top);
    AddHits(bar, top);
    AddQuestIndicator(bar, top);
    // Icon comes last in the chain because it answers the icon's node and not the button's.
    bar.Button(Theme::BLUE, 116, 110).TopRight(94, 124).OnClick(HANDLER(pause, Open)).Icon("glyphs/pause", 74);
    return bar;
}

// A speech bubble below the quest indicator.
Node AddQuestInfo(Node overlay) {
    constexpr float HIDE_TIME = 0.15f;
    // The quest indicator is 240 from the right end of a bar 1080 wide, which is 300 right of the
    // middle; the bubble's root stands at the same place across.
    const Node root = overlay.Group("[Panel] Info").Top(300, 225);
    const Node bubble = root.Group("Bubble");
    // Turned by 45 degrees, the square becomes the bubble's pointer. Its tip rises about 32 units
    // above the card, and the card, added later, covers the rest.
    bubble.Box(Theme::CARD.top, 60, 60, 10).At(0, -34).Turn(45);
    // The height of 0 is only a start: the layout fits it to the contents. With the pivot on the
    // upper edge the card grows downwards and stays joined to the pointer.
    const Node card = bubble.Card(680, 0).Pivot(0.5f, 1).At(-140, -24);
    auto& layout = card.Add<LayoutGroup>();
    layout.columns = 1;
    layout.padding = Insets::All(28);
    layout.spacing.y = 8;
    layout.fitsHeight = true;

    auto& info = root.Add<UI::PanelInfo>();
    info.panel = bubble;
    info.textTitle = card.Label("", 48).Tint(Theme::ACCENT);
    info.textDescription = card.Paragraph("", 42, 620, 104);
    const Node reward = card.Well(420, 88).Row(16);
    reward.Label(Term("level_reward"), 38).Sentence().Tint(Theme::SOFT_INK);
    info.panelPrice = AddPrice(reward, 48);

    // Only the bubble is hidden at the end. The root, which holds the panel and the Animator,
    // stays active and can take the next "Show".
    const Clip hide =
        Clip().Scale(bubble, {{0, 1}, {HIDE_TIME, 0, Ease::InCubic}}).Call(HIDE_TIME, [bubble] { bubble.Hidden(); });
    root.Add<Animator>().OnTrigger("Show", Motion::Pop(bubble)).OnTrigger("Hide", hide);
    return root;
}

Node AddPowerUpButton(Node bar, Node panelOnTop) {
    const Node slot = bar.Group("Power-up");
    auto& powerUp = slot.Add<UI::ButtonPowerUp>();
    const Node button = slot.Button(Theme::CREAM, 164, 156).OnClick(HANDLER(powerUp, OnClick));
    powerUp.panelOnTop = panelOnTop;
    powerUp.buttonIcon = button;
    powerUp.icon = button.Icon({}, 126);
    powerUp.lockImage = button.Icon("icons/lock", 80).At(62, 68).Hidden();
    const Node badge = button.Icon("badges/blue", 74).At(66, 65);
    powerUp.countImage = badge;
    powerUp.count = badge.Label("", 40).Outlined(Color::Clear()).MaxWidth(54);

    // Runs at each refresh of the button. A locked power-up gets the grey skin and a paler icon;
    // the badge is blue while some are left and green at a count of zero. Both captured components
    // live within the same slot as the handler's owner.
    powerUp.OnRefreshed.Add([&powerUp, &skin = button.Get<Skin>()](const World::PowerUp& shown) {
        skin.SetLocked(shown.Locked());
        powerUp.icon->color.a = shown.Locked() ? 0.7f : 1;
        powerUp.countImage->sprite = shown.Count() > 0 ? "badges/blue" : "badges/green";
    });
    return slot;
}

Node AddPowerUpBar(Node overlay, Node panelOnTop) {
    constexpr float STEP = 210;
    const Node bar = overlay.Group("[Panel] Power-ups", BAR_WIDTH, BOTTOM_BAR_HEIGHT).Bottom(0, BOTTOM_BAR_HEIGHT / 2);
    auto& panel = bar.Add<UI::PanelPowerUps>();
    panel.hidePositionOffset = {0, -1.5f * BOTTOM_BAR_HEIGHT};
    for (int i = 0; i < POWER_UP_BUTTONS; ++i) {
        // Centres the buttons around the middle of the bar: with four of them x is -315, -105, 105
        // and 315.
        const float x = STEP * (static_cast<float>(i) - (POWER_UP_BUTTONS - 1) / 2.0f);
        panel.powerUps.push_back(AddPowerUpButton(bar, panelOnTop).At(x, 0).Get<UI::ButtonPowerUp>());
    }
    return bar;
}

}  // namespace

void AddLevelOverlay(const Interface& ui, UI::UIManager& hub, UI::WindowPopUp& pause) {
    hub.powerIndicator = AddPowerIndicator(ui.overlay);
    hub.panelTopInGame = AddInGameBar(ui.overlay, pause);
    // The power-up buttons get a layer in front of the overlay, handed on as their `panelOnTop`.
    hub.panelBottom = AddPowerUpBar(ui.overlay, ui.front.Layer("On Top"));
    hub.safeArea = ui.overlay.Layer("Tutorial");
    hub.message = AddMessageBanner(ui.overlay);
    hub.panelInfo = AddQuestInfo(ui.overlay);
}

}  // namespace Golf::App
