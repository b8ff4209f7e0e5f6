/*
 * Sets up what the backends have in common: a service output named after the entry's type.
 */
#include "services/analytics/AnalyticsModule.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "foundation/Namespaces.h"

namespace Golf::Services {

// Needs a non-null entry. The service member is declared before data, so it reads the type before
// the entry is moved away.
AnalyticsModule::AnalyticsModule(std::shared_ptr<AnalyticsModuleData> data)
    : service(EnumName(data->type)), data(std::move(data)) {}

void AnalyticsModule::Init(Analytics&) {
    Log::Info("[Analytic] Init - {}", EnumName(type()));
}

}  // namespace Golf::Services
