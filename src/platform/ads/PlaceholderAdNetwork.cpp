/*
 * Acts out an ad network by raising its notices around calls to the display. Interstitials and
 * rewarded videos share one isShowing flag, so a second full-screen ad is refused until the
 * display reports the first one closed. An interstitial has to be loaded before each showing,
 * while a rewarded video needs only a reachable network.
 */
#include "platform/ads/PlaceholderAdNetwork.h"

#include "platform/net/Reachability.h"

namespace Platform {
namespace {

const AdError OFFLINE{1, Reachability::NO_NETWORK};
const AdError BUSY{2, "Another ad is showing"};
const AdError NOT_LOADED{3, "No ad is loaded"};
const std::string PLACEMENT = "DefaultRewardedVideo";

}  // namespace

PlaceholderAdNetwork::PlaceholderAdNetwork(std::function<AdDisplay&()> display) : display(std::move(display)) {}

void PlaceholderAdNetwork::Init(const std::string&) {
    rewardedVideo.availabilityChanged(IsRewardedVideoAvailable());
}

void PlaceholderAdNetwork::LoadBanner(const BannerFormat& format) {
    if (!Reachability::IsReachable()) return banner.loadFailed(OFFLINE);
    // Kept so that DisplayBanner can bring the same banner back after HideBanner.
    bannerFormat = format;
    DisplayBanner();
    banner.loaded();
}

void PlaceholderAdNetwork::DisplayBanner() {
    display().ShowBanner(bannerFormat);
}

void PlaceholderAdNetwork::HideBanner() {
    display().HideBanner();
}

void PlaceholderAdNetwork::LoadInterstitial() {
    if (!Reachability::IsReachable()) return interstitial.loadFailed(OFFLINE);
    isInterstitialLoaded = true;
    interstitial.ready();
}

bool PlaceholderAdNetwork::IsInterstitialReady() const {
    return isInterstitialLoaded;
}

void PlaceholderAdNetwork::ShowInterstitial() {
    if (isShowing) return interstitial.showFailed(BUSY);
    if (!isInterstitialLoaded) return interstitial.showFailed(NOT_LOADED);

    // The load is used up and the flag raised before the display is called, so a request made
    // during that call already fails as busy.
    isInterstitialLoaded = false;
    isShowing = true;
    // The flag drops before the notice, so a listener may show the next ad straight from closed.
    const auto close = [this] {
        isShowing = false;
        interstitial.closed();
    };
    display().ShowFullScreen({.seconds = AD_SECONDS, .isRewarded = false, .onEnded = [] {}, .onClosed = close});
    interstitial.opened();
    interstitial.showSucceeded();
}

bool PlaceholderAdNetwork::IsRewardedVideoAvailable() const {
    return Reachability::IsReachable();
}

void PlaceholderAdNetwork::ShowRewardedVideo() {
    if (isShowing) return rewardedVideo.showFailed(BUSY);
    if (!IsRewardedVideoAvailable()) return rewardedVideo.showFailed(OFFLINE);

    isShowing = true;
    // Runs only for an ad that reached its full length; an early close raises closed without a
    // reward.
    const auto end = [this] {
        rewardedVideo.ended();
        rewardedVideo.rewarded(PLACEMENT);
    };
    const auto close = [this] {
        isShowing = false;
        rewardedVideo.closed();
    };
    display().ShowFullScreen({.seconds = AD_SECONDS, .isRewarded = true, .onEnded = end, .onClosed = close});
    rewardedVideo.opened();
    rewardedVideo.started();
}

}  // namespace Platform
