/*
 * Builds a developer screen with two cards, one for ads and one for notifications. Each panel
 * creates a manager on an object of its own and adds a demo component to the shared screen node.
 * The buttons call that demo, and the ads panel also hands it the labels and buttons it has to
 * update.
 */
#include "app/scenes/test/AdsScene.h"

#include "app/scenes/test/TestSceneKit.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Assets.h"
#include "ui/testscreens/AdsDemo.h"
#include "ui/testscreens/NotificationsDemo.h"

namespace Golf::App {
namespace {

namespace Ads = ::Services::Ads;

constexpr float ROW_WIDTH = 900;
constexpr float ROW_HEIGHT = 160;

// Carries the nodes of one row back to the caller, which hands them to the demo's fields for that
// kind of ad.
struct AdRow {
    Node status;
    Node load;
    Node show;
};

Node AddStatus(Node well) {
    return well.Label("", 36).MaxWidth(420).Left(32).AlignLeft();
}

// Offsets from the right are to a button's centre: 332 - 122 = 210, which leaves a gap of 20
// between two buttons 190 wide.
AdRow AddAdRow(Node rows, Handler load, Handler show) {
    const Node well = rows.Well(ROW_WIDTH, ROW_HEIGHT);
    return {AddStatus(well), well.Button(Theme::BLUE, 190, 104, "Load").Right(332, 6).OnClick(std::move(load)),
            well.Button(Theme::GREEN, 190, 104, "Show").Right(122, 6).OnClick(std::move(show))};
}

void AddAdsPanel(Node screen) {
    auto& manager = GameObject::Create("Ads").AddComponent<Ads::AdsManager>();
    manager.settings = AppSettings::Section<Ads::AdsSettings>("ads");
    // Has to come after the section is read, which would otherwise replace it with the configured
    // value.
    manager.settings.AutoStart = false;

    auto& demo = screen.Add<Ads::Demo>();
    demo.result = AddStatusBar(screen);
    demo.result->SetText("No ad shown yet");
    const Node rows = screen.Card(980, 790).Top(0, 790).Column();

    const Node init = rows.Well(ROW_WIDTH, ROW_HEIGHT);
    demo.status = AddStatus(init);
    // Spans both columns of the rows below: 190 + 20 + 190 = 400 wide, centred at 227, halfway
    // between 122 and 332.
    demo.buttonInit = init.Button(Theme::GOLD, 400, 104, "Initialise").Right(227, 6).OnClick(HANDLER(demo, InitAds));

    const AdRow banner = AddAdRow(rows, HANDLER(demo, LoadBanner), HANDLER(demo, ShowBanner));
    demo.statusBanner = banner.status;
    demo.buttonLoadBanner = banner.load;
    demo.buttonShowBanner = banner.show;
    demo.buttonShowBannerText = banner.show;

    const AdRow interstitial = AddAdRow(rows, HANDLER(demo, LoadInterstitial), HANDLER(demo, ShowInterstitial));
    demo.statusInt = interstitial.status;
    demo.buttonLoadInt = interstitial.load;
    demo.buttonShowInt = interstitial.show;

    const AdRow rewarded = AddAdRow(rows, HANDLER(demo, LoadRewarded), HANDLER(demo, ShowRewarded));
    demo.statusRew = rewarded.status;
    demo.buttonLoadRew = rewarded.load;
    demo.buttonShowRew = rewarded.show;
}

void AddNotificationsPanel(Node screen) {
    auto& manager = GameObject::Create("Notifications").AddComponent<Services::NotificationsManager>();
    // The loop further down makes one button for each sample, so the manager must be filled first.
    // With no samples the grid stays empty.
    Assets::ReadJson("data/notifications.json", [&](const Json& json) { FromJson(json, manager); });
    auto& demo = screen.Add<Services::Demo::Demo>();
    demo.notificationsManager = manager;

    const Node card = screen.Card(980, 440).Top(0, 1450);
    // The count is asked for again every frame, so it follows the queue without listening for
    // changes.
    KeepShowing(card.Label("", 48).Tint(Theme::ACCENT).Top(0, 70),
                [&manager] { return fmt::format("Notifications queued: {}", manager.PendingNotifications().size()); });
    const Node buttons = card.Grid(2, 30).At(0, -44);
    for (const auto& sample : manager.samplesNotifications) {
        const int id = sample.Id;
        buttons.Button(Theme::BLUE, 434, 104, sample.nameID).OnClick(HANDLER(demo, OnButton_TestNotification, id));
    }
}

}  // namespace

void BuildAdsScene() {
    const Node screen = AddTestScreen("Ads and reminders", Theme::SHOP_BACKDROP);
    AddAdsPanel(screen);
    AddNotificationsPanel(screen);
}

}  // namespace Golf::App
