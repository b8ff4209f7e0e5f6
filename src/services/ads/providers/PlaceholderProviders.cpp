/*
 * Keeps up the states and notices of four ad networks without calling any network. A call arrives
 * through VideoProvider with the ad type filled in; Show then tells the manager Finished before it
 * returns. Where a method checks the connection, being offline changes only the recorded state:
 * IsReady still answers true, so a caller has to read the state to notice.
 */
#include "services/ads/providers/PlaceholderProviders.h"

#include "services/ads/AdsManager.h"

namespace Services::Ads {

void AdMobProvider::SetUp() {
    state(AdType::Interstitial) = state(AdType::RewardedVideo) = AdState::Init;
}

bool AdMobProvider::IsReady(AdType type) {
    CheckOnline(type);
    return true;
}

void AdMobProvider::Request(AdType type) {
    if (!CheckOnline(type)) return;
    Initialize();
    // Must follow Initialize, whose first run calls SetUp and puts both types back to Init. A
    // first request for an interstitial so ends with the interstitial Ready and the rewarded video
    // at Init.
    state(type) = AdState::Ready;
}

void AdMobProvider::Show(AdType type) {
    Dispatch(type, AdState::Finished);
}

// Replaces the base version along with its once-only guard, so a second call logs and sets the
// flags again.
void AdColonyProvider::Initialize() {
    Log::Warning(" Initializing AdColony");
    isInit = true;
    EnableAllCallbacks();
}

void AdColonyProvider::Show(AdType type) {
    state(type) = AdState::Showing;
    Dispatch(type, AdState::Finished);
}

bool VantaAdsProvider::IsReady(AdType type) {
    // RefreshedState calls this while a video is Loading, so a lost connection turns Loading into
    // NoAds at the next state query.
    if (type == AdType::RewardedVideo) CheckOnline(type, AdState::NoAds);
    return true;
}

void VantaAdsProvider::Request(AdType type) {
    if (CheckOnline(type, AdState::NoAds)) state(type) = AdState::Loading;
}

void VantaAdsProvider::Show(AdType type) {
    state(type) = AdState::Showing;
    Dispatch(type, AdState::Finished);
}

void FacebookAdNetworkProvider::ShowBanner() {
    if (stateBanner == AdState::Ready) {
        stateBanner = AdState::Showing;
    } else if (stateBanner != AdState::Finished) {
        AdsManager::Log(fmt::format("FacebookAD can't show Banner! State = {}", ToString(stateBanner)));
    }
}

void FacebookAdNetworkProvider::HideBanner() {
    if (stateBanner == AdState::Showing) {
        stateBanner = AdState::Finished;
    } else {
        AdsManager::Log(fmt::format("FacebookAD can't Hide Banner! State = {}", ToString(stateBanner)));
    }
}

bool FacebookAdNetworkProvider::IsReady(AdType type) {
    Initialize();
    CheckOnline(type);
    return true;
}

void FacebookAdNetworkProvider::Request(AdType type) {
    Initialize();
    if (CheckOnline(type)) state(type) = AdState::Ready;
}

void FacebookAdNetworkProvider::Show(AdType type) {
    // Unlike the other networks' Show, this also records Finished as the provider's own state.
    Report(type, AdState::Finished);
}

}  // namespace Services::Ads
