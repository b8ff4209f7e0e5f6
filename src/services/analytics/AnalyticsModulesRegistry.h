#pragma once

#include <memory>
#include <vector>

#include "services/analytics/AnalyticsModule.h"

// Makes the backend that an authored entry names.
namespace Golf::Services::AnalyticsModulesRegistry {

using Entry = std::shared_ptr<AnalyticsModuleData>;

// All four, enabled.
std::vector<Entry> GetDefaultModulesData();
// Null, and logged, for a missing entry or an unknown type.
std::unique_ptr<AnalyticsModule> CreateModule(const Entry& data);
std::vector<std::unique_ptr<AnalyticsModule>> CreateModulesList(const std::vector<Entry>& dataList);

}  // namespace Golf::Services::AnalyticsModulesRegistry
