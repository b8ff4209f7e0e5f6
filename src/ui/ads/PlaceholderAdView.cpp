#include "ui/ads/PlaceholderAdView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/storage/Localization.h"

namespace Golf::UI {
namespace {

constexpr float UNITS_PER_DENSITY_PIXEL = 3;

// In density-independent pixels, as ad networks measure them.
Vec2 BannerSize(const Platform::BannerFormat& format) {
    using enum Platform::BannerFormat::Size;
    switch (format.size) {
        case Smart: return {360, 50};
        case Large: return {320, 90};
        case Rectangle: return {300, 250};
        case Custom: return {format.width, format.height};
        // Shares the default size below with any value not listed.
        case Banner: break;
    }
    return {320, 50};
}

}  // namespace

void PlaceholderAdView::ShowFullScreen(FullScreenAd shown) {
    ad = std::move(shown);
    fullScreen->SetActive(true);
    StartCoroutine(Play());
}

Routine PlaceholderAdView::Play() {
    for (float elapsed = 0; elapsed < ad.seconds; elapsed += Time::deltaTime()) {
        // Rounded up, so 4.2 seconds left reads 5 and the text does not reach 0 while the ad runs.
        const int secondsLeft = static_cast<int>(std::ceil(ad.seconds - elapsed));
        textCountdown->SetText(Localization::Text(ad.isRewarded ? "ad_reward_in" : "ad_ends_in", secondsLeft));
        barProgress->SetFill(elapsed / ad.seconds);
        co_await NextFrame();
    }
    // Comes before the close, which empties the ad and its callbacks.
    ad.onEnded();
    OnClickClose();
}

void PlaceholderAdView::OnClickClose() {
    // A second close finds the screen hidden, so onClosed is called once per ad.
    if (!fullScreen->activeSelf()) return;
    StopAllCoroutines();
    fullScreen->SetActive(false);
    // The ad is taken out before its callback runs, so a new ad shown from onClosed is not wiped.
    std::exchange(ad, {}).onClosed();
}

void PlaceholderAdView::ShowBanner(const Platform::BannerFormat& format) {
    const Vec2 edge{0.5f, format.isAtBottom ? 0 : 1};
    // With anchors and pivot on the same edge the banner lies inside the screen. 320 by 50 becomes
    // 960 by 150 units.
    banner->SetAnchors(edge, edge).SetPivot(edge).SetSize(BannerSize(format) * UNITS_PER_DENSITY_PIXEL);
    banner->gameObject().SetActive(true);
}

void PlaceholderAdView::HideBanner() {
    banner->gameObject().SetActive(false);
}

}  // namespace Golf::UI
