#pragma once

#include <memory>
#include <string>

#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// Where the facade gets its backends. The application connects it through `Wire<IAnalyticsBackends>`.
class IAnalyticsBackends {
public:
    virtual ~IAnalyticsBackends() = default;

    // Null for an entry of an unknown type.
    virtual std::unique_ptr<AnalyticsModule> CreateModule(std::shared_ptr<AnalyticsModuleData> data) = 0;
    // Goes straight to the mobile-analytics service, whether or not its backend is enabled.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace Golf::Services
