#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"

namespace Services::Ads {

// Drives the ads manager by hand and shows its state. It turns the manager's log on for the rest of the run.
class Demo final : public Component {
public:
    Handle<AdsManager> manager;  // the scene's, when not set
    Handle<Text> status;
    Handle<Text> result;
    Handle<Text> statusBanner;
    Handle<Text> statusInt;
    Handle<Text> statusRew;
    Handle<Text> buttonShowBannerText;
    Handle<Button> buttonInit;
    Handle<Button> buttonLoadBanner;
    Handle<Button> buttonShowBanner;
    Handle<Button> buttonLoadInt;
    Handle<Button> buttonShowInt;
    Handle<Button> buttonLoadRew;
    Handle<Button> buttonShowRew;

    void InitAds() { manager->Init(false, false); }
    void LoadBanner() { manager->ShowBannerAD(BannerPositon::BOTTOM, BannerSize::BANNER, 0, 0, {}); }
    void LoadInterstitial() { manager->PreLoadAd(AdType::Interstitial); }
    void LoadRewarded() { manager->PreLoadAd(AdType::RewardedVideo); }
    // Or hides the one that shows.
    void ShowBanner();
    void ShowInterstitial() { Show(AdType::Interstitial); }
    void ShowRewarded() { Show(AdType::RewardedVideo); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(AdType type);
    void ShowResult(AdType type, std::string_view color, std::string_view outcome);
    std::string StatusOf(std::string_view heading, AdType type) const;
    void UpdateVideoButtons(AdType type, Button& load, Button& show) const;
};

}  // namespace Services::Ads
