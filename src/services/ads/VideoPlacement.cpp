/*
 * Carries a request for a full-screen ad from the choice of a provider to the callback that
 * answers it. PreLoadNext draws a provider and starts its load, while Show stores the request and
 * runs a coroutine that loads if needed, waits and shows. The outcome is not returned by that
 * coroutine: it arrives as a state in Settle, which answers the request and, after a showing,
 * prepares the next ad.
 */
#include "services/ads/VideoPlacement.h"

#include <algorithm>

#include "services/ads/AdsManager.h"

namespace Services::Ads {
namespace {

// The interface is not a base of AdProviderBase, so the cast has to be dynamic. It does not throw
// for providers from ListOf, which keeps just those that implement the interface.
IInterstitialVideo& AsInterstitial(AdProviderBase& provider) {
    return dynamic_cast<IInterstitialVideo&>(provider);
}

IRewardedVideo& AsRewarded(AdProviderBase& provider) {
    return dynamic_cast<IRewardedVideo&>(provider);
}

}  // namespace

// What the log lines of the two types differ in.
struct VideoPlacement::Wording {
    std::string_view name;
    std::string_view noProviders;
    std::string_view preload;
    std::string_view request;
    std::string_view show;
};

const VideoPlacement::Wording& VideoPlacement::wording() const {
    static constexpr Wording INTERSTITIAL{"Interstitial", "No Ads Providers with Interstitial Video!",
                                          " (PreLoadNextInterstitial) - ", " (RequestInterstitial) - ",
                                          " (ShowInterstitial) - Try to Show..."};
    static constexpr Wording REWARDED{"Rewarded", "Fail PreLoad Next Rewarded Video !",
                                      " (PreLoadNextRewardedVideo) - ", "(RequestRewarded) - ",
                                      "(Rewarded) - Showing..."};
    return isInterstitial() ? INTERSTITIAL : REWARDED;
}

VideoPlacement::VideoPlacement(AdsManager& manager, AdType type) : manager(manager), type(type) {}

bool VideoPlacement::IsReady() const {
    return chosenProvider && IsReady(*chosenProvider);
}

AdState VideoPlacement::state() const {
    if (!chosenProvider) return AdState::None;
    return isInterstitial() ? AsInterstitial(*chosenProvider).GetStateInterstitial()
                            : AsRewarded(*chosenProvider).GetStateRewarded();
}

void VideoPlacement::PreLoadNext() {
    if (!manager.isInitialized()) return;
    // Filled on first use rather than in the constructor, since the manager has no providers at
    // that point.
    if (providers.Count() == 0) {
        providers = isInterstitial() ? manager.ListOf<IInterstitialVideo>() : manager.ListOf<IRewardedVideo>();
    }
    // With weights 1 and 3, a roll of 2.5 passes the first provider and picks the second. If the
    // weights add up to 0, the draw fails but still leaves the first provider in chosenProvider.
    if (!providers.GetRandom(chosenProvider)) {
        AdsManager::LogError(wording().noProviders);
        return FailWithNoAds();
    }

    // Asked before state(), because a provider may bring its state up to date while answering, as
    // IronSourceProvider does.
    const bool isReady = IsReady();
    const std::string_view status = isReady ? ToString(state()) : "Preload...";
    AdsManager::Log(fmt::format("{}{}{}", chosenProvider->Name(), wording().preload, status));
    if (!isReady) Load(*chosenProvider);
}

void VideoPlacement::Show(ShowCallback onShow, FailCallback onFail) {
    // The new request is stored before the old one is told of its failure, so the coroutine under
    // way finds it in place.
    const std::optional<Request> displaced = std::exchange(pending, Request{std::move(onShow), std::move(onFail)});
    if (displaced) {
        // The new request takes over the ad under way; the old one must not be left waiting.
        AdsManager::LogWarning(fmt::format("{} already running!", wording().name));
        if (displaced->onFail) displaced->onFail(std::string(ToString(AdState::Failed)));
        return;
    }
    manager.SetCurrentProvider(Provider::None);
    showing = manager.StartCoroutine(LoadAndShow());
}

void VideoPlacement::Settle(AdState reported) {
    const bool wasShown = reported == AdState::Finished || reported == AdState::Skipped;
    // Progress states such as Ready, Loading and Showing stop here and leave the request pending.
    if (!wasShown && !IsFailure(reported)) return;

    // Taken out first, so that a callback can ask for the next ad.
    const Request request = pending.value_or(Request{});
    DropRequest();
    if (wasShown && request.onShow) {
        request.onShow(reported == AdState::Finished);
    } else if (!wasShown && request.onFail) {
        request.onFail(std::string(ToString(reported)));
    } else {
        // With no request pending, or with an empty callback, the line reads for example
        // "_showInterstitialCallback has no subscriptions".
        AdsManager::LogWarning(
            fmt::format("_{}{}Callback has no subscriptions", wasShown ? "show" : "fail", wording().name));
    }
    // After a failure no new provider is drawn here, so the chosen one stays for the next request.
    if (wasShown) PreLoadNext();
}

void VideoPlacement::DropRequest() {
    pending.reset();
    showing.Stop();
}

Routine VideoPlacement::LoadAndShow() {
    if (!chosenProvider && isInterstitial()) {
        AdsManager::LogError(wording().noProviders);
    } else if (!chosenProvider) {
        AdsManager::Log("No Previous Ads Providers with Rewarded Video!");
        PreLoadNext();
        // A failed draw reports NoAds through the manager, which may already have settled this
        // request; going on would handle it twice.
        if (!pending) co_return;
    }
    if (!chosenProvider) co_return FailWithNoAds();

    if (!IsReady()) {
        Load(*chosenProvider);
        // Returns at once if the load did not leave the provider in the Loading state.
        co_await AwaitLoad();
    }

    AdsManager::Log(fmt::format("{}{}", chosenProvider->Name(), wording().show));
    // Set after the wait, because AwaitLoad may have put another provider in place of the chosen
    // one.
    manager.SetCurrentProvider(chosenProvider->provider());
    if (!IsReady()) {
        FailWithNoAds();
    } else if (isInterstitial()) {
        AsInterstitial(*chosenProvider).ShowInterstitial();
    } else {
        AsRewarded(*chosenProvider).ShowRewardedVideo();
    }
}

// Once the chosen provider has had its time, any provider that is ready takes its place.
Routine VideoPlacement::AwaitLoad() {
    // The count starts at one poll, so with 100 ms polls and a limit of 6000 the 60th poll is the
    // first to look for a substitute. If none is ready, the search is repeated at each poll until
    // the chosen provider leaves Loading.
    for (int waited = AdsManager::DELTA_DELAY; state() == AdState::Loading; waited += AdsManager::DELTA_DELAY) {
        co_await AdsManager::NextPoll();
        if (waited < AdsManager::WAIT_TIMEOUT) continue;

        AdsManager::LogWarning(fmt::format("{}{}Timeout...", chosenProvider->Name(), wording().request));
        const auto ready = std::ranges::find_if(providers.List(), [this](auto* other) { return IsReady(*other); });
        if (ready == providers.List().end()) continue;
        AdsManager::Log(fmt::format("{}{}{}", chosenProvider->Name(), wording().request, ToString(state())));
        chosenProvider = *ready;
    }
}

void VideoPlacement::Load(AdProviderBase& provider) const {
    // A rewarded video is not requested offline; an interstitial request goes through, leaving the
    // provider to deal with the connection.
    if (!isInterstitial() && !AdsManager::IsConnectedToInternet()) return;
    AdsManager::Log(fmt::format("{}{}Loading...", provider.Name(), wording().request));
    isInterstitial() ? AsInterstitial(provider).RequestInterstitial() : AsRewarded(provider).RequestRewardedVideo();
}

bool VideoPlacement::IsReady(AdProviderBase& provider) const {
    return isInterstitial() ? AsInterstitial(provider).IsReadyInterstitial()
                            : AsRewarded(provider).IsReadyRewardedVideo();
}

void VideoPlacement::FailWithNoAds() {
    isInterstitial() ? manager.InvokeOnInterstitial(AdState::NoAds) : manager.InvokeOnRewardedVideo(AdState::NoAds);
}

}  // namespace Services::Ads
