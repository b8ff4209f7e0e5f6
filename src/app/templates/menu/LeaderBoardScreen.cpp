/*
 * Builds the leaderboard screen: two tab buttons above two panels, a scrolling list of
 * achievements and a podium. Both panels start hidden, and each is given to its tab button as the
 * content that belongs to it. The achievement rows are not made here: the panel gets
 * `BuildAchievementRow` as the origin of its elements, along with the object that is to hold them.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "app/templates/menu/StarRow.h"
#include "app/templates/widgets/Gauges.h"
#include "ui/lists/PanelAchievements.h"
#include "ui/lists/ScreenLeaderBoard.h"

namespace Golf::App {
namespace {

constexpr Gradient BACKDROP{Color::Hex(0x1FBFB0), Color::Hex(0x1F5FA8)};
constexpr Gradient PICTURE_SKY{Color::Hex(0x9FE0FF), Color::Hex(0x56B6F7)};
constexpr float ROW_WIDTH = 1000;
constexpr float ROW_HEIGHT = 240;
// The picture is 216 wide and centred at 120, so it ends at 228 and leaves a gap of 24 before the
// text. The text ends at 728, and the reward column, 224 wide and centred 134 from the right,
// begins at 754. Changing one of these widths means checking the others.
constexpr float TEXT_LEFT = 252;
constexpr float TEXT_WIDTH = 476;
constexpr float REWARD_IN = 134;
constexpr float TABS_HEIGHT = 150;

// Leaves texts and icons blank and hands the parts to the `AchievementUI`, which fills them in.
void BuildAchievementRow(GameObject& object) {
    const Node card = Node(object).Size(ROW_WIDTH, ROW_HEIGHT).Card(ROW_WIDTH, ROW_HEIGHT);
    auto& row = object.AddComponent<AchievementUI>();
    const Node picture = card.Box(PICTURE_SKY, 216, 216, 34).Left(120);
    row.icon = picture.Icon({}, 150).At(0, 22);
    // The stars stand for tiers here and not for percentages, so they are reached at 1, 2 and 3,
    // and the row's full value has to be the number of tiers.
    row.panelStars = AddStarRow(picture.Group("Tiers").Bottom(0, 34), 58, {1, 2, 3});
    row.panelStars->maxFill = AchievementData::TIERS;

    row.textTitle = card.Label("", 46).MaxWidth(TEXT_WIDTH).AlignLeft().TopLeft(TEXT_LEFT, 46);
    row.textDesc = card.Paragraph("", 32, TEXT_WIDTH, 84).Tint(Theme::SOFT_INK).AlignLeft().TopLeft(TEXT_LEFT, 118);
    const Node progress = AddBar(card, TEXT_WIDTH, 46).AlignLeft().BottomLeft(TEXT_LEFT, 46);
    progress.Get<Plate>().layers.front().paint.fill = Theme::DARK_BAR;  // the usual track is too dark on cream
    row.panelProgress = progress;
    row.textProgress = progress.Label("", 30).Outlined();

    const Node side = card.Column(14).Right(REWARD_IN, 4);
    const Node reward = side.Well(224, 88);
    const Node amount = reward.Row(10);
    row.panelReward = reward;
    row.iconReward = amount.Icon({}, 62);
    row.textReward = amount.Label("", 44).MaxWidth(120);
    row.buttonClaim = side.Button(Theme::GREEN, 224, 100, Term("label_claim")).OnClick(HANDLER(row, ClaimButton));
    row.panelComplete = side.Icon("badges/done", 124);
}

UI::PanelList& AddAchievements(Node area, UI::ScreenBase& screen) {
    // The inset at the top leaves room for the tabs, which are 104 high, centred at 66, and so end
    // at 118.
    const Node node = area.Layer("Achievements").Stretch({0, TABS_HEIGHT, 0, 0}).Hidden();
    const Node list = node.ScrollList(36, 8, 80);
    screen.scroll = list;
    auto& panel = node.Add<UI::PanelAchievements>();
    panel.originListElement = {"[Achievement] ", BuildAchievementRow};
    // Rows belong in the list's scrolling content; under `node` itself they would not move with
    // it.
    panel.content = list.Get<ScrollView>().content->gameObject();
    return panel;
}

UI::PanelList& AddLeaderboard(Node area) {
    const Node node = area.Layer("Leaderboard").Stretch({0, TABS_HEIGHT, 0, 0}).Hidden();
    const Node card = node.Card(860, 900, Theme::RADIUS_WINDOW).At(0, 60);
    // Centred 284 below the card's top and 520 high, which leaves the same margin of 24 above it
    // as on its two sides.
    const Node stage = card.Box(PICTURE_SKY, 812, 520, 40).Top(0, 284);
    Motion::Spinning(stage.Icon("effects/rays", 500), 24);

    struct Step {
        const Theme::Surface& surface;
        float x;
        float height;
        const char* place;
    };
    for (const Step& step :
         {Step{Theme::GREY, -224, 140, "2"}, Step{Theme::GOLD, 0, 200, "1"}, Step{Theme::RED, 224, 104, "3"}}) {
        // Places are those of a step's middle, so half its height is added to stand all three on
        // one line, 40 above the stage's bottom. The step for first place has its middle at 140
        // and its top at 240.
        stage.Raised(step.surface, 208, step.height).Bottom(step.x, 40 + step.height / 2).Label(step.place, 68);
    }
    // The trophy's lower edge lies 254 above the stage's bottom, 14 clear of the highest step.
    Motion::Bobbing(stage.Icon("icons/trophy", 220).Top(0, 156), 8, 2.6f);
    card.Label(Term("leaderboard_empty_title"), 58).MaxWidth(760).Top(0, 630);
    card.Paragraph(Term("leaderboard_empty_text"), 40, 720, 160).Tint(Theme::SOFT_INK).Top(0, 762);
    return node.Add<UI::PanelLeaderboard>();
}

void AddTab(Node tabs, UI::PanelTabsType type, std::string_view term, UI::PanelList& content) {
    const Node button = tabs.Button(Theme::NAVY, 488, 104, Term(term));
    auto& tab = button.Add<UI::ButtonTab>();
    tab.type = type;
    tab.content = content;
    tab.labelText = button;
    button.OnClick(HANDLER(tab, OnClick));

    // The skin is captured by reference, as it belongs to the button that plays the clip. The
    // surface is copied, so the clip does not depend on the argument.
    const auto wear = [&skin = button.Get<Skin>()](const Theme::Surface& surface) {
        return Clip().Sampled(0, [&skin, surface](float) { skin.SetSurface(surface); });
    };
    tab.animator = button.Add<Animator>().OnBool("IsActive", wear(Theme::GOLD), wear(Theme::NAVY)).Unanimated("Normal");
}

}  // namespace

void AddLeaderBoardScreen(Node screens) {
    auto [screen, node] = AddScreen<UI::ScreenLeaderBoard>(screens, "Leaderboard");
    AddBackdrop(node, BACKDROP);
    const Node area = AddScreenArea(node);
    const Node tabs = area.Row().Named("Tabs").Top(0, 66);
    screen.panelTabs = tabs.Add<UI::PanelTabs>();
    // The panel is built as an argument, so it exists before the tab that refers to it.
    AddTab(tabs, UI::PanelTabsType::achievements, "label_achievements", AddAchievements(area, screen));
    AddTab(tabs, UI::PanelTabsType::leaderboard, "label_leaderboard", AddLeaderboard(area));
}

}  // namespace Golf::App
