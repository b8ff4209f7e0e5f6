#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// Install attribution. It knows only texts, and wants a parameter with every event.
class AnalyticsModule_AppsFlyer final : public AnalyticsModule {
public:
    using AnalyticsModule::AnalyticsModule;

    void Init(Analytics& analytics) override;
    void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) override;
};

// Hears where an install or an opening came from. The game has no use for it beyond the service's own log.
class AppsFlyerCallbacks final : public Engine::Component {
public:
    explicit AppsFlyerCallbacks(Platform::AnalyticsFile service) : service(std::move(service)) {}

    void onConversionDataSuccess(const std::string& data) const { service.LogEvent("onConversionDataSuccess", data); }
    void onConversionDataFail(const std::string& error) const { service.LogEvent("onConversionDataFail", error); }
    void onAppOpenAttribution(const std::string& data) const { service.LogEvent("onAppOpenAttribution", data); }
    void onAppOpenAttributionFailure(const std::string& error) const {
        service.LogEvent("onAppOpenAttributionFailure", error);
    }

private:
    Platform::AnalyticsFile service;
};

// The attribution service's settings, for a scene that keeps them apart from the facade's.
class AppsFlyerManager final : public Engine::Component {
public:
    std::string devKey;
    std::string appID_Android;
    std::string appID_iOS;

    const std::string& appID() const { return appID_Android; }
};

}  // namespace Golf::Services
