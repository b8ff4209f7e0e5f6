#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "services/ads/VideoPlacement.h"

namespace Services::Ads {

// The one way to show an ad, whichever network serves it. Reach it through AdsHelper::instance().manager.
class AdsManager final : public Component {
public:
    static constexpr int DELTA_DELAY = 100;    // milliseconds between two polls of a provider
    static constexpr int WAIT_TIMEOUT = 6000;  // milliseconds of loading after which any ready provider will do

    // Exactly one of the two callbacks is called, once; possibly before this returns. The manager outlives every
    // scene, so a callback should hold its component by a Handle.
    void ShowAd(AdType type, ShowCallback OnShow, FailCallback OnFail);
    void PreLoadAd(AdType type);
    void PreLoadNextInterstitial() { interstitials.PreLoadNext(); }
    void PreLoadNextRewardedVideo() { rewardedVideos.PreLoadNext(); }
    bool IsReady(AdType type) const;
    AdState GetState(AdType type) const;
    Provider GetProviderType(AdType type) const;

    // Width and height count only for the custom size. `OnShow` is told whether the banner is on the screen.
    void ShowBannerAD(BannerPositon position, BannerSize size, int width, int height, ShowCallback OnShow);
    void HideBannerAD();

    // Begins the initialisation; offline it waits for OnInternerConnection.
    void Init(bool preloadInterstitial, bool preloadRewarded);
    bool isInitialized() const { return initialized; }
    void OnInternerConnection(bool isConnected);

    // Only the first provider of a kind is kept. Both are refused once the initialisation has begun.
    void SetupProviders(const AdsSettings& newSettings);
    void SetupCustomProviders(std::vector<std::unique_ptr<AdProviderBase>> customProviders);
    void SetProviderProbability(Provider provider, float probability);
    void UpdateProbabilities();

    // The providers that implement an ad type's interface, in the order of the settings.
    template <class Interface>
    Utilites::RandomList<AdProviderBase> ListOf() const {
        std::vector<AdProviderBase*> serving;
        for (const auto& provider : providers) {
            if (dynamic_cast<Interface*>(provider.get())) serving.push_back(provider.get());
        }
        return Utilites::RandomList(std::move(serving));
    }

    // Providers report every state of their ads here.
    void InvokeOnInterstitial(AdState state);
    void InvokeOnRewardedVideo(AdState state);
    // These forget the pending request without answering it.
    void AfterInvokeInterstitial() { interstitials.DropRequest(); }
    void AfterInvokeRewarded() { rewardedVideos.DropRequest(); }

    // Who shows the last ad asked for; None until that is known.
    Provider currentProvider() const { return showingProvider; }
    void SetCurrentProvider(Provider provider) { showingProvider = provider; }
    AdType currentAdType() const { return requestedType; }

    static bool IsConnectedToInternet();
    static Wait NextPoll() { return Seconds(DELTA_DELAY / 1000.0f); }

    // The three write only while this is set.
    static bool& IsDebug();
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    void Start() override;

    AdsSettings settings;
    Event<AdState> OnInterstitialState;
    Event<AdState> OnRewardedState;
    Event<AdType, Provider> OnClickAd;

private:
    Routine InitializeProviders();
    Routine SetUpBanner(BannerPositon position, BannerSize size, int width, int height, ShowCallback OnShow);
    AdProviderBase* FindProvider(Provider kind) const;
    const VideoPlacement* PlacementOf(AdType type) const;

    std::vector<std::unique_ptr<AdProviderBase>> providers;
    VideoPlacement interstitials{*this, AdType::Interstitial};
    VideoPlacement rewardedVideos{*this, AdType::RewardedVideo};
    IBannerAd* banner = nullptr;
    Provider showingProvider = Provider::None;
    AdType requestedType = AdType::Test;
    bool initializing = false;
    bool initialized = false;
    bool wantsInterstitial = false;
    bool wantsRewarded = false;
};

}  // namespace Services::Ads
