/*
 * Offers two lazy builders: the ads manager goes under its resource path, and the ad network gets
 * a function that yields its view. That function looks for a view and builds one when it finds
 * none, so nothing is drawn before the network asks. The view carries a banner and a full-screen
 * ad on one canvas, and both start hidden.
 */
#include "app/templates/ads/Ads.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/widgets/Gauges.h"
#include "engine/core/Wire.h"
#include "engine/scene/Template.h"
#include "engine/storage/AppSettings.h"
#include "platform/ads/PlaceholderAdNetwork.h"
#include "services/ads/AdsHelper.h"
#include "ui/ads/PlaceholderAdView.h"

namespace Golf::App {
namespace {

using ::Services::Ads::AdsHelper;
using ::Services::Ads::AdsManager;
using ::Services::Ads::AdsSettings;

void BuildManager(GameObject& object) {
    auto& manager = object.AddComponent<AdsManager>();
    manager.settings = AppSettings::Section<AdsSettings>("ads");
    object.AddComponent<AdsHelper>().manager = manager;
}

void AddFullScreenAd(Node root, UI::PlaceholderAdView& view) {
    const Node screen = root.Layer("Full Screen").BlocksTouches();
    AddBackdrop(screen, Theme::DARK_BAR);
    const Node area = AddSafeArea(screen);
    area.IconButton(Theme::NAVY, 110, "glyphs/close").TopRight(96, 110).OnClick(HANDLER(view, OnClickClose));
    Motion::Breathing(area.Raised(Theme::VIOLET, 380, 300).At(0, 300), 0.03f).Icon("glyphs/video", 220);
    area.Label(Term("ad_title"), 76).At(0, 10);
    area.Paragraph(Term("ad_text"), 42, 820, 130).Tint(Theme::GREY.top).At(0, -120);
    view.barProgress = AddBar(area, 700, 40).At(0, -300);
    view.textCountdown = area.Label("", 44).At(0, -380);
    // Hidden last, once the bar and the countdown are in place; the view keeps the whole layer, so
    // showing it brings backdrop and close button along.
    view.fullScreen = screen.Hidden();
}

void BuildView(GameObject& object) {
    const Node root = MakeCanvas(object, Theme::ORDER_SYSTEM);
    auto& view = root.Add<UI::PlaceholderAdView>();
    const Node banner = AddSafeArea(root).DarkBar(0, 0, Theme::RADIUS_CHIP).BlocksTouches();
    banner.Label(Term("ad_title"), 48);
    view.banner = banner.Hidden();
    AddFullScreenAd(root, view);
}

// Most runs never show an ad, so the view is made for the first one.
Platform::AdDisplay& View() {
    // DontDestroyOnLoad keeps the view through scene changes, so a later call finds it here.
    // BuildView must leave the component on the object itself, since the result of GetComponent is
    // dereferenced at once.
    if (auto* view = FindComponent<UI::PlaceholderAdView>()) return *view;
    GameObject& object = Instantiate({"[UI] Ads", BuildView});
    DontDestroyOnLoad(object);
    return *object.GetComponent<UI::PlaceholderAdView>();
}

}  // namespace

void RegisterAds() {
    Resources::Register(AdsHelper::TEMPLATE_PATH, BuildManager);
    Wire<Platform::AdNetwork>::Connect<Platform::PlaceholderAdNetwork>(View);
}

}  // namespace Golf::App
