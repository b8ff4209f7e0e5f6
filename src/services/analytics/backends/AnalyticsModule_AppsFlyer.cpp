/*
 * Passes events on to the attribution service and connects its answers to a component in the
 * scene. Init must run on a live Analytics component, as it takes the key from it and hangs the
 * callbacks below its game object. SendEvent turns each value into text first.
 */
#include "services/analytics/backends/AnalyticsModule_AppsFlyer.h"

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"
#include "platform/analytics/Attribution.h"
#include "platform/net/Callbacks.h"
#include "services/analytics/Analytics.h"

namespace Golf::Services {

namespace Attribution = ::Platform::Attribution;

void AnalyticsModule_AppsFlyer::Init(Analytics& analytics) {
    AnalyticsModule::Init(analytics);
    Attribution::SetIsDebug(false);
    auto& callbacks = analytics.gameObject().AddChild("AppsFlyerCallbacks").AddComponent<AppsFlyerCallbacks>(service);
    // Binds one member function of the component as a plain callback. The inner lambda holds the
    // component by reference, so WhileAlive ties the callback to the component's lifetime.
    const auto to = [&callbacks](void (AppsFlyerCallbacks::*notice)(const std::string&) const) {
        return ::Platform::WhileAlive(&callbacks,
                                      [&callbacks, notice](const std::string& text) { (callbacks.*notice)(text); });
    };
    Attribution::Init(analytics.AppsFlyerDevKey,
                      {.onConversionDataSuccess = to(&AppsFlyerCallbacks::onConversionDataSuccess),
                       .onConversionDataFail = to(&AppsFlyerCallbacks::onConversionDataFail),
                       .onAppOpenAttribution = to(&AppsFlyerCallbacks::onAppOpenAttribution),
                       .onAppOpenAttributionFailure = to(&AppsFlyerCallbacks::onAppOpenAttributionFailure)});
    // Comes after Init, so the key and the callbacks are in place when the service starts.
    Attribution::Start();
}

void AnalyticsModule_AppsFlyer::SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) {
    if (!isEnable()) return;
    Json texts;
    for (const auto& [name, text] : AnalyticExtensions::ToStringDictionary(analyticParams)) texts.Set(name, text);
    // Still null when the event had no parameters: app_background then goes out with value = "1",
    // while a level of 3 goes out as level = "3".
    if (texts.IsNull()) texts.Set(Analytics::PARAM_VALUE, "1");
    Attribution::SendEvent(eventName, texts);
}

}  // namespace Golf::Services
