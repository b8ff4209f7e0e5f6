/*
 * Carries the steps that the video providers share: one-time set-up, the connection check and the
 * notices to the manager. Dispatch only notifies, while Report records the state first, so a
 * listener that asks for it already sees the new one.
 */
#include "services/ads/providers/VideoProvider.h"

#include "services/ads/AdsManager.h"

namespace Services::Ads {

void VideoProvider::Initialize() {
    if (isInit) return;
    // Set before SetUp, so an Initialize call from within SetUp returns at once.
    isInit = true;
    SetUp();
    AdsManager::Log(fmt::format("{} Init = True", Name()));
}

bool VideoProvider::CheckOnline(AdType type, AdState offlineState) {
    if (AdsManager::IsConnectedToInternet()) return true;
    state(type) = offlineState;
    return false;
}

void VideoProvider::Dispatch(AdType type, AdState dispatched) {
    if (type == AdType::Interstitial) {
        manager.InvokeOnInterstitial(dispatched);
    } else {
        manager.InvokeOnRewardedVideo(dispatched);
    }
}

void VideoProvider::Report(AdType type, AdState newState) {
    state(type) = newState;
    Dispatch(type, newState);
}

AdState VideoProvider::RefreshedState(AdType type) {
    // IsReady is called for its effect on the state; its answer is dropped and the state read
    // afresh below.
    if (state(type) == AdState::Loading) IsReady(type);
    return state(type);
}

}  // namespace Services::Ads
