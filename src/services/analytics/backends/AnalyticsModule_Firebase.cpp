/*
 * Holds events back until the dependency check has answered, then logs them through the service.
 * Init posts the answer to the main thread, and OnDependenciesChecked replays what SendEvent has
 * cached in the meantime. If the check fails, the cache is kept and nothing is replayed.
 */
#include "services/analytics/backends/AnalyticsModule_Firebase.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "foundation/Namespaces.h"

namespace Golf::Services {

// Static, and makes its own output under the Firebase name, so it works without a module and does
// not wait for the check.
void AnalyticsModule_Firebase::SetUserProperty(const std::string& name, const std::string& value) {
    Platform::AnalyticsFile(EnumName(Type::Firebase)).SetUserProperty(name, value);
}

void AnalyticsModule_Firebase::Init(Analytics& analytics) {
    AnalyticsModule::Init(analytics);
    // A file depends on nothing, but the answer comes later all the same, as a service's does.
    MainThread::Post([self = Handle<AnalyticsModule_Firebase>(this)] {
        // The module may be destroyed before the posted call runs; the handle is then empty and
        // the answer is dropped.
        if (self) self->OnDependenciesChecked(STATUS_AVAILABLE);
    });
}

void AnalyticsModule_Firebase::OnDependenciesChecked(int result) {
    Log::Info("[Analytic] Firebase status = {}", result);
    status = result;
    if (!IsDependency()) {
        Log::Error("[Analytic] Firebase - Could not resolve all Firebase dependencies: {}", result);
        return;
    }
    // The exchange empties the cache before the replay, so SendEvent cannot alter the list that is
    // being walked.
    for (const auto& [eventName, analyticParams] : std::exchange(eventsCache, {})) {
        Log::Info("[Analytic] Firebase - SendEvent Cached event: {}", eventName);
        SendEvent(eventName, analyticParams);
    }
}

void AnalyticsModule_Firebase::SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) {
    // Also applies to the replay: a backend switched off before the answer came drops its cached
    // events.
    if (!isEnable()) return;
    if (IsDependency()) {
        service.LogEvent(eventName, ToParameterObject(AnalyticExtensions::ToParameters(analyticParams)));
        return;
    }
    Log::Warning("[Analytic] Firebase - Cached event: {}", eventName);
    // The cache has one entry per event name, and the latest parameters win. level_start with 1
    // and then with 2 replays once, with 2, at the place of the first.
    const auto cached = std::ranges::find_if(eventsCache, [&](const auto& event) { return event.first == eventName; });
    if (cached == eventsCache.end()) {
        eventsCache.emplace_back(eventName, analyticParams);
    } else {
        cached->second = analyticParams;
    }
}

}  // namespace Golf::Services
