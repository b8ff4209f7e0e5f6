#pragma once

#include "engine/ui/Text.h"
#include "platform/ads/AdDisplay.h"
#include "ui/gauges/Bar.h"

namespace Golf::UI {

// Shows the placeholder network's ads above everything else. It is kept across scene loads, since a scene loads
// behind an interstitial.
class PlaceholderAdView final : public Component, public Platform::AdDisplay {
public:
    void ShowFullScreen(FullScreenAd shown) override;
    void ShowBanner(const Platform::BannerFormat& format) override;
    void HideBanner() override;

    void OnClickClose();

    Handle<GameObject> fullScreen;
    Handle<Text> textCountdown;
    Handle<Bar> barProgress;
    Handle<RectTransform> banner;

private:
    Routine Play();

    FullScreenAd ad;
};

}  // namespace Golf::UI
