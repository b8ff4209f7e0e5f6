#pragma once

#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// The general analytics service: it takes every event as it is.
class AnalyticsModule_Vanta final : public AnalyticsModule {
public:
    using AnalyticsModule::AnalyticsModule;

    void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) override {
        if (isEnable())
            service.LogEvent(eventName, ToParameterObject(AnalyticExtensions::ToDictionary(analyticParams)));
    }
};

}  // namespace Golf::Services
