#pragma once

#include "platform/identity/SocialNetwork.h"
#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// The social network's app events. The network drops what comes before its SDK is initialised, whoever started it.
class AnalyticsModule_Facebook final : public AnalyticsModule {
public:
    using AnalyticsModule::AnalyticsModule;

    void Init(Analytics& analytics) override {
        AnalyticsModule::Init(analytics);
        if (!Platform::SocialNetwork::IsInitialized()) Platform::SocialNetwork::Init([] {});
    }

    void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) override {
        if (!isEnable() || !Platform::SocialNetwork::IsInitialized()) return;
        service.LogEvent(eventName, ToParameterObject(AnalyticExtensions::ToDictionary(analyticParams)));
    }
};

}  // namespace Golf::Services
