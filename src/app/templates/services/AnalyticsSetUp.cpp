/*
 * Reads the analytics section of the app's settings and copies it into components on one object.
 * The facade gets the module list and the keys, the attribution component gets the keys again, and
 * the tracking component is added last without settings.
 */
#include "app/templates/services/AnalyticsSetUp.h"

#include "engine/storage/AppSettings.h"
#include "foundation/Namespaces.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AppTracking.h"
#include "services/analytics/backends/AnalyticsModule_AppsFlyer.h"

namespace Golf::App {
namespace {

// The shape of the settings section. A new field must also be named in JSON_FIELDS to be read.
struct AnalyticsSettings {
    std::vector<Services::AnalyticsModuleData> modules;
    std::string AppsFlyerDevKey;
    std::string appID_Android;
    std::string appID_iOS;

    JSON_FIELDS(modules, AppsFlyerDevKey, appID_Android, appID_iOS)
};

}  // namespace

void AddAnalytics(GameObject& object) {
    const auto settings = AppSettings::Section<AnalyticsSettings>("analytics");
    auto& analytics = object.AddComponent<Services::Analytics>();
    for (const auto& entry : settings.modules) {
        // The settings are a local that ends with this function, so each module entry is copied
        // into shared storage of its own.
        analytics.modulesData.push_back(std::make_shared<Services::AnalyticsModuleData>(entry));
    }
    analytics.AppsFlyerDevKey = settings.AppsFlyerDevKey;
    analytics.appID_Android = settings.appID_Android;
    analytics.appID_iOS = settings.appID_iOS;
    // The attribution settings once more, for a scene that reads them apart from the facade.
    auto& attribution = object.AddComponent<Services::AppsFlyerManager>();
    attribution.devKey = settings.AppsFlyerDevKey;
    attribution.appID_Android = settings.appID_Android;
    attribution.appID_iOS = settings.appID_iOS;
    object.AddComponent<Services::AppTracking>();
}

}  // namespace Golf::App
