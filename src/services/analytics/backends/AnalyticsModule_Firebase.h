#pragma once

#include "engine/core/Handle.h"
#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// Mobile analytics. Events are held back, the latest of each name, until the service has checked what it depends on.
class AnalyticsModule_Firebase final : public AnalyticsModule, public Engine::Tracked {
public:
    static constexpr int STATUS_AVAILABLE = 0;
    static constexpr int STATUS_UNAVAILABLE = 7;

    using AnalyticsModule::AnalyticsModule;

    // The service keeps user properties whether or not this backend is in use.
    static void SetUserProperty(const std::string& name, const std::string& value);

    bool IsDependency() const { return status == STATUS_AVAILABLE; }

    void Init(Analytics& analytics) override;
    void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) override;
    void OnDependenciesChecked(int result);

private:
    int status = STATUS_UNAVAILABLE;
    std::vector<std::pair<std::string, AnalyticParams>> eventsCache;
};

}  // namespace Golf::Services
