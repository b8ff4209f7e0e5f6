#pragma once

#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// The social network's app events. The service drops what comes before it is initialised.
class AnalyticsModule_Facebook final : public AnalyticsModule {
public:
    using AnalyticsModule::AnalyticsModule;

    void Init(Analytics& analytics) override {
        AnalyticsModule::Init(analytics);
        isInitialized = true;
    }

    void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) override {
        if (!isEnable() || !isInitialized) return;
        service.LogEvent(eventName, ToParameterObject(AnalyticExtensions::ToDictionary(analyticParams)));
    }

private:
    bool isInitialized = false;
};

}  // namespace Golf::Services
