/*
 * Requests a rewarded video and swaps the free icon for the loading sign until the ad reports.
 */
#include "ui/ads/WindowVideoOffer.h"

#include "services/ads/AdsHelper.h"

namespace Golf::UI {

void WindowVideoOffer::SetIsLoading(bool value) {
    loading = value;
    iconFree->gameObject().SetActive(!loading);
    rectLoading->gameObject().SetActive(loading);
}

void WindowVideoOffer::WatchVideo(std::function<void()> onWatched) {
    const auto finish = [self = Handle(this), onWatched = std::move(onWatched)](bool wasWatched) {
        // The window may be gone by the time the ad reports; the reward callback is then skipped
        // too.
        if (!self) return;
        self->SetIsLoading(false);
        if (wasWatched) onWatched();
    };
    // Set before the request, so that an immediate report can clear it.
    SetIsLoading(true);
    ::Services::Ads::AdsHelper::instance().manager->ShowAd(::Services::Ads::AdType::RewardedVideo, finish,
                                                           [finish](const std::string&) { finish(false); });
}

}  // namespace Golf::UI
