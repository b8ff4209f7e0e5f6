/*
 * Maps the type of an entry to the class of its backend. Each module gets the shared entry itself
 * and not a copy, so the entry's enabled flag stays common to both. Making a module does not start
 * it; the caller still has to call Init.
 */
#include "services/analytics/AnalyticsModulesRegistry.h"

#include "engine/core/Log.h"
#include "foundation/Namespaces.h"
#include "services/analytics/backends/AnalyticsModule_AppsFlyer.h"
#include "services/analytics/backends/AnalyticsModule_Facebook.h"
#include "services/analytics/backends/AnalyticsModule_Firebase.h"
#include "services/analytics/backends/AnalyticsModule_Vanta.h"

namespace Golf::Services::AnalyticsModulesRegistry {

using enum AnalyticsModule::Type;

std::vector<Entry> GetDefaultModulesData() {
    std::vector<Entry> entries;
    for (const auto type : {Vanta, Firebase, Facebook, AppsFlyer}) {
        // Each call makes new entries, so switching one off does not affect another caller's
        // defaults. The enabled flag is left at its initial true.
        entries.push_back(std::make_shared<AnalyticsModuleData>(AnalyticsModuleData{type}));
    }
    return entries;
}

std::unique_ptr<AnalyticsModule> CreateModule(const Entry& data) {
    if (!data) {
        Log::Info("[Analytic] Can't Create Module: data = null!");
        return nullptr;
    }
    switch (data->type) {
        case Vanta: return std::make_unique<AnalyticsModule_Vanta>(data);
        case Firebase: return std::make_unique<AnalyticsModule_Firebase>(data);
        case Facebook: return std::make_unique<AnalyticsModule_Facebook>(data);
        case AppsFlyer: return std::make_unique<AnalyticsModule_AppsFlyer>(data);
    }
    // Reached only when the type holds a number outside the enum, since each case above returns.
    // The number is logged because such a value matches none of the names.
    Log::Info("[Analytic] Can't Create Module: module with type = {} is not register!", static_cast<int>(data->type));
    return nullptr;
}

std::vector<std::unique_ptr<AnalyticsModule>> CreateModulesList(const std::vector<Entry>& dataList) {
    std::vector<std::unique_ptr<AnalyticsModule>> modules;
    // A failed entry leaves a null in its place, so results line up with dataList by index and
    // callers must test each one. Types listed twice are made twice.
    for (const Entry& data : dataList) modules.push_back(CreateModule(data));
    return modules;
}

}  // namespace Golf::Services::AnalyticsModulesRegistry
