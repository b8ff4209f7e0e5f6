#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/Routine.h"
#include "services/ads/providers/AdProviderBase.h"

namespace Services::Ads {

// True when the ad was watched to its end, false when it was closed early.
using ShowCallback = std::function<void(bool)>;
// The name of the failure state.
using FailCallback = std::function<void(const std::string&)>;

// The manager's work for one kind of full-screen ad: it draws the provider for the next ad and sees the one
// pending request through to its outcome.
class VideoPlacement {
public:
    VideoPlacement(AdsManager& manager, AdType type);

    AdProviderBase* chosen() const { return chosenProvider; }
    bool IsReady() const;
    AdState state() const;

    void PreLoadNext();
    void Show(ShowCallback onShow, FailCallback onFail);
    // Answers the pending request when the state is an outcome.
    void Settle(AdState reported);
    void DropRequest();
    void UpdateProbability() { providers.UpdateProbability(); }

private:
    struct Request {
        ShowCallback onShow;
        FailCallback onFail;
    };
    struct Wording;

    Routine LoadAndShow();
    Routine AwaitLoad();
    void Load(AdProviderBase& provider) const;
    bool IsReady(AdProviderBase& provider) const;
    void FailWithNoAds();
    bool isInterstitial() const { return type == AdType::Interstitial; }
    const Wording& wording() const;

    AdsManager& manager;
    AdType type;
    Utilites::RandomList<AdProviderBase> providers;
    AdProviderBase* chosenProvider = nullptr;  // the manager keeps its providers once it is initialised
    std::optional<Request> pending;
    RoutineHandle showing;
};

}  // namespace Services::Ads
