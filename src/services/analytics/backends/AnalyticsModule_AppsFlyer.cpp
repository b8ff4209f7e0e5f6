#include "services/analytics/backends/AnalyticsModule_AppsFlyer.h"

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"
#include "services/analytics/Analytics.h"

namespace Golf::Services {

void AnalyticsModule_AppsFlyer::Init(Analytics& analytics) {
    AnalyticsModule::Init(analytics);
    auto& callbacks = analytics.gameObject().AddChild("AppsFlyerCallbacks").AddComponent<AppsFlyerCallbacks>(service);
    if (analytics.AppsFlyerDevKey.empty()) {
        callbacks.onConversionDataFail("No developer key is set");
    } else {
        // No campaign leads to a game that was built from its sources.
        callbacks.onConversionDataSuccess("Organic");
    }
}

void AnalyticsModule_AppsFlyer::SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) {
    if (!isEnable()) return;
    Json texts;
    for (const auto& [name, text] : AnalyticExtensions::ToStringDictionary(analyticParams)) texts.Set(name, text);
    if (texts.IsNull()) texts.Set(Analytics::PARAM_VALUE, "1");
    service.LogEvent(eventName, std::move(texts));
}

}  // namespace Golf::Services
