/*
 * Translates between the manager's ad states and the platform's ad network. SetUp subscribes to
 * the network's events and then starts it. Calls to load or show go straight to the network, while
 * its events come back through Notice, which queues them for the main thread before they touch any
 * state. Videos keep their state per ad type and pass outcomes on to the manager's side; the
 * banner has a separate state that is just stored.
 */
#include "services/ads/providers/IronSourceProvider.h"

#include "engine/core/Wire.h"
#include "platform/ads/AdNetwork.h"
#include "services/ads/AdsManager.h"

namespace Services::Ads {
namespace {

using Platform::AdError;
using Platform::BannerFormat;

Platform::AdNetwork& Network() {
    return Wire<Platform::AdNetwork>::Get();
}

BannerFormat::Size NetworkSize(BannerSize size, int width, int height) {
    switch (size) {
        case BannerSize::SMART: return BannerFormat::Size::Smart;
        case BannerSize::LARGE: return BannerFormat::Size::Large;
        case BannerSize::RECTANGLE: return BannerFormat::Size::Rectangle;
        case BannerSize::CUSTOM:
            // A custom size needs both dimensions: 300 by 250 stays custom, while 300 by 0 falls
            // back to the standard banner.
            return width > 0 && height > 0 ? BannerFormat::Size::Custom : BannerFormat::Size::Banner;
        case BannerSize::BANNER: break;
    }
    return BannerFormat::Size::Banner;
}

std::string Describe(const AdError& error) {
    return fmt::format("code: {} message: {}", error.code, error.description);
}

}  // namespace

void IronSourceProvider::SetUp() {
    // Must be set before the listeners are added, because Notice posts to this queue.
    mainThread = MainThread::Queue();
    stateBanner = state(AdType::Interstitial) = state(AdType::RewardedVideo) = AdState::Init;
    ListenToBanners();
    ListenToInterstitials();
    ListenToRewardedVideos();
    if (AdsManager::IsDebug()) {
        Network().SetAdaptersDebug(true);
        Network().ValidateIntegration();
    }
    // Comes last, so that no event raised during the start is missed and the debug switch is
    // already set.
    Network().Init(ids.AppID);
}

void IronSourceProvider::InitBanner(BannerPositon positon, BannerSize size, int width, int height) {
    Initialize();
    stateBanner = AdState::Loading;
    // The network is told just whether the banner sits at the bottom; any other position counts as
    // not bottom.
    Network().LoadBanner({NetworkSize(size, width, height), width, height, positon == BannerPositon::BOTTOM});
}

void IronSourceProvider::ShowBanner() {
    // For the banner, Finished means loaded but hidden, the state HideBanner leaves behind. A
    // fresh load goes directly to Showing, so this call is for bringing a hidden banner back.
    if (stateBanner != AdState::Finished) {
        return AdsManager::Log(fmt::format("IronSrc can't show Banner! State = {}", ToString(stateBanner)));
    }
    stateBanner = AdState::Showing;
    Network().DisplayBanner();
}

void IronSourceProvider::HideBanner() {
    // A banner that is still loading cannot be hidden: the call is logged and changes nothing.
    if (stateBanner != AdState::Showing) {
        return AdsManager::Log(fmt::format("IronSrc can't Hide Banner! State = {}", ToString(stateBanner)));
    }
    stateBanner = AdState::Finished;
    Network().HideBanner();
}

// More than a query: it initialises the network if needed, checks the connection and may move the
// state to Ready.
bool IronSourceProvider::IsReady(AdType type) {
    Initialize();
    CheckOnline(type);
    const bool isLoaded =
        type == AdType::Interstitial ? Network().IsInterstitialReady() : Network().IsRewardedVideoAvailable();
    // Another ad can be available while one is on the screen, and that must not overwrite Showing.
    if (isLoaded && state(type) != AdState::Showing) state(type) = AdState::Ready;
    return isLoaded;
}

void IronSourceProvider::Request(AdType type) {
    Initialize();
    if (!CheckOnline(type)) return;
    state(type) = AdState::Loading;
    // Rewarded videos have no load call here. Their state leaves Loading when the network reports
    // a change of availability, or when IsReady finds one available.
    if (type == AdType::Interstitial) Network().LoadInterstitial();
}

void IronSourceProvider::Show(AdType type) {
    // An ad that is not available is answered with NoAds at once, so the request does not wait for
    // an event that would never come.
    if (!IsReady(type)) return Report(type, AdState::NoAds);

    state(type) = AdState::Showing;
    if (type == AdType::Interstitial) {
        Network().ShowInterstitial();
    } else {
        // Cleared before each video, so that a reward left from an earlier one cannot count for
        // this one.
        isReward = false;
        Network().ShowRewardedVideo();
    }
    Dispatch(type, AdState::Showing);
}

void IronSourceProvider::ListenToBanners() {
    auto& banner = Network().banner;
    // The loaded event alone marks the banner as showing; no call to DisplayBanner is made for it.
    banner.loaded.Add(this, [this] { Notice("OnBanner Loaded", [this] { stateBanner = AdState::Showing; }); });
    banner.loadFailed.Add(this, [this](const AdError& error) {
        Notice("OnBanner Failed: " + error.description, [this] { stateBanner = AdState::Failed; });
    });
    banner.clicked.Add(
        this, [this] { Notice("OnBanner Clicked", [this] { manager.OnClickAd(AdType::Banner, provider()); }); });
    banner.screenPresented.Add(this, [this] { Notice("OnBanner Screen Presented"); });
    banner.screenDismissed.Add(this, [this] { Notice("OnBanner Screen Dismissed"); });
    banner.leftApplication.Add(this, [this] { Notice("OnBanner Left Application"); });
}

void IronSourceProvider::ListenToInterstitials() {
    constexpr AdType TYPE = AdType::Interstitial;
    // Failing to load and failing to show end alike, as NoAds; the error details go no further
    // than the log.
    const auto fail = [this] { Report(TYPE, AdState::NoAds); };
    // It counts as watched once it is on the screen, so that a scene can load behind it.
    const auto finish = [this] {
        if (state(TYPE) != AdState::Finished) Report(TYPE, AdState::Finished);
    };

    auto& ad = Network().interstitial;
    ad.ready.Add(this, [this] { Notice("OnInterstitial Ready ", [this] { Report(TYPE, AdState::Ready); }); });
    ad.loadFailed.Add(
        this, [this, fail](const AdError& error) { Notice("OnInterstitial LoadFailed - " + Describe(error), fail); });
    ad.opened.Add(this, [this] { Notice("OnInterstitial Opened "); });
    ad.showSucceeded.Add(this, [this, finish] { Notice("OnInterstitial ShowSucceeded ", finish); });
    ad.showFailed.Add(this, [this, fail](const AdError&) { Notice("OnInterstitial ShowFailed ", fail); });
    ad.clicked.Add(this,
                   [this] { Notice("OnInterstitial Clicked ", [this] { manager.OnClickAd(TYPE, provider()); }); });
    ad.closed.Add(this, [this, finish] { Notice("OnInterstitial Closed ", finish); });
}

void IronSourceProvider::ListenToRewardedVideos() {
    constexpr AdType TYPE = AdType::RewardedVideo;
    auto& video = Network().rewardedVideo;
    video.availabilityChanged.Add(this, [this](bool isAvailable) {
        Notice(fmt::format("OnRewardVideo AvailabilityChanged {}", Log::Bool(isAvailable)), [this, isAvailable] {
            // Both changes are recorded, but just the good one is dispatched. Losing availability
            // is no outcome of a request, and VideoPlacement sees it when it next reads the state.
            state(TYPE) = isAvailable ? AdState::Ready : AdState::NoAds;
            if (isAvailable) Dispatch(TYPE, AdState::Ready);
        });
    });
    video.opened.Add(this, [this] { Notice("OnRewardVideo Opened "); });
    video.started.Add(this, [this] { Notice("OnRewardVideo Started "); });
    video.ended.Add(this, [this] { Notice("OnRewardVideo Ended "); });
    // Being rewarded does not settle the request; it sets a flag that the closing of the video
    // reads.
    video.rewarded.Add(this, [this](const std::string& placement) {
        Notice("OnRewardVideo Rewarded " + placement, [this] { isReward = true; });
    });
    video.closed.Add(this, [this] {
        // Rewarded and then closed gives Finished, closed alone gives Skipped. The exchange reads
        // the flag and resets it in one step.
        Notice("OnRewardVideo Closed ",
               [this] { Report(TYPE, std::exchange(isReward, false) ? AdState::Finished : AdState::Skipped); });
    });
    video.showFailed.Add(this, [this](const AdError& error) {
        Notice("OnRewardVideo FailedToLoad - " + Describe(error), [this] { Report(TYPE, AdState::NoAds); });
    });
}

void IronSourceProvider::Notice(std::string line, std::function<void()> effect) {
    // The line and effect are moved into the queued action because the caller's frame is gone when
    // it runs. Effects capture a bare this, so the handle is tested first: if the provider has
    // been destroyed meanwhile, the action does nothing.
    mainThread->Post([self = Handle<Tracked>(this), line = std::move(line), effect = std::move(effect)] {
        if (!self) return;
        AdsManager::Log("IronSrc " + line);
        // Events that are merely logged, such as a video's start, pass no effect, and calling an
        // empty std::function would throw.
        if (effect) effect();
    });
}

}  // namespace Services::Ads
