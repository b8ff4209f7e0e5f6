/*
 * Builds the list of backends and hands each event to them. Start fills the list through
 * AddModule; the typed senders turn their arguments into parameters and end in the SendEvent that
 * walks it. The list belongs to the run and not to a component, which is why the senders can be
 * static. Whether a backend is enabled is asked when the list is built and again at each event.
 */
#include "services/analytics/Analytics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "foundation/Namespaces.h"
#include "services/analytics/AnalyticsModulesRegistry.h"
#include "services/analytics/backends/AnalyticsModule_Firebase.h"

namespace Golf::Services {
namespace {

// Shared by all Analytics components through PerRun. The owner is the component whose settings
// built the modules.
struct Backends {
    Handle<Analytics> owner;
    std::vector<std::unique_ptr<AnalyticsModule>> modules;
    bool isInit = false;
};

}  // namespace

bool Analytics::IsInit() {
    return PerRun<Backends>().isInit;
}

void Analytics::Start() {
    Backends& backends = PerRun<Backends>();
    // While there is an owner, another component's Start ends here and its modulesData goes
    // unused.
    if (backends.owner) return;
    backends.owner = this;

    if (modulesData.empty()) {
        Log::Error("[Analytic] modulesData == null");
        // The defaults are stored in the component itself, so its list shows the entries that the
        // modules share.
        modulesData = AnalyticsModulesRegistry::GetDefaultModulesData();
    }
    // Modules left from an earlier owner would make AddModule take the new ones of the same type
    // for duplicates and skip them.
    backends.modules.clear();
    for (const auto& data : modulesData) AddModule(data);
    // Set last, so on the first start an event sent from a module's Init is logged and goes no
    // further.
    backends.isInit = true;
}

void Analytics::AddModule(const std::shared_ptr<AnalyticsModuleData>& data) {
    auto module = AnalyticsModulesRegistry::CreateModule(data);
    // A backend that is disabled at this point is not kept, so enabling its entry later does not
    // bring it in.
    if (!module || !module->isEnable() || !module->IsIntegrated()) return;

    // A service that is listed twice must still hear each event once.
    auto& modules = PerRun<Backends>().modules;
    // Only modules already kept are counted. If a disabled Firebase entry comes before an enabled
    // one, the first was dropped above and the second is added.
    if (std::ranges::count(modules, module->type(), &AnalyticsModule::type) > 0) return;
    module->Init(*this);
    modules.push_back(std::move(module));
}

void Analytics::OnApplicationPause(bool isPaused) {
    SendEvent(isPaused ? EVENT_APP_BACKGROUND : EVENT_APP_FOREGROUND);
}

void Analytics::OnApplicationQuit() {
    SendEvent(EVENT_APP_QUIT);
}

void Analytics::SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) {
    Log::Info("[Analytic] SendEvent: {}", eventName);
    if (!IsInit()) return;
    for (const auto& module : PerRun<Backends>().modules) {
        // Asked for each event because the entry can be switched off after Start.
        if (module->isEnable()) module->SendEvent(eventName, analyticParams);
    }
}

void Analytics::SendEvent(const std::string& eventName, const std::string& parameterName, AnalyticParam::Value value) {
    SendEvent(eventName, AnalyticParams{{parameterName, std::move(value)}});
}

void Analytics::SendTutorialStart() {
    SendEvent(EVENT_TUTORIAL_START);
}

// The stage becomes the name of the parameter, not its value: stage "putt" sends tutorial_stage
// with putt = 1, the 1 being the default value of SendEvent.
void Analytics::SendTutorialStage(const std::string& stage) {
    SendEvent(EVENT_TUTORIAL_STAGE, stage);
}

void Analytics::SendTutorialComplete() {
    SendEvent(EVENT_TUTORIAL_COMPLETE);
}

void Analytics::SendLevelStart(int level) {
    SendEvent(EVENT_LEVEL_START, PARAM_LEVEL, level);
}

void Analytics::SendLevelComplete(int level) {
    SendEvent(EVENT_LEVEL_COMPLETE, PARAM_LEVEL, level);
}

// Uses the same event name as SendLevelComplete; only the extra score tells the two apart in a
// report.
void Analytics::SendLevelCompleteWithScore(int level, int score) {
    SendEvent(EVENT_LEVEL_COMPLETE, AnalyticParams{{PARAM_LEVEL, level}, {PARAM_SCORE, score}});
}

void Analytics::SendLevelLose(int level) {
    SendEvent(EVENT_LEVEL_LOSE, PARAM_LEVEL, level);
}

void Analytics::SendLevelUp(int level) {
    // Goes out as text even before Start or with the Firebase backend disabled, as SetUserProperty
    // checks neither. For level 12 the property is "12", while the event carries the number 12.
    AnalyticsModule_Firebase::SetUserProperty(PARAM_LEVEL, std::to_string(level));
    SendEvent(EVENT_LEVEL_UP, PARAM_LEVEL, level);
}

void Analytics::SendHighScore(int highScore) {
    AnalyticsModule_Firebase::SetUserProperty(PARAM_HIGH_SCORE, std::to_string(highScore));
    SendEvent(PARAM_HIGH_SCORE, PARAM_SCORE, highScore);
}

void Analytics::SendVirtualCurrencyEarn(const std::string& currency, float value) {
    SendEvent(EVENT_VIRTUAL_CURRENCY_EARN, AnalyticParams{{PARAM_CURRENCY, currency}, {PARAM_VALUE, value}});
}

void Analytics::SendVirtualCurrencySpend(const std::string& itemName, const std::string& currency, float value) {
    SendEvent(EVENT_VIRTUAL_CURRENCY_SPEND,
              AnalyticParams{{PARAM_ITEM, itemName}, {PARAM_CURRENCY, currency}, {PARAM_VALUE, value}});
}

void Analytics::SendSelectContent(const std::string& itemType, const std::string& itemId, const std::string& itemName) {
    SendEvent(EVENT_SELECT_CONTENT,
              AnalyticParams{{PARAM_ITEM_TYPE, itemType}, {PARAM_ITEM_ID, itemId}, {PARAM_ITEM, itemName}});
}

void Analytics::SendUnlockAchievement(const std::string& id) {
    SendEvent(EVENT_UNLOCK_ACHIEVEMENT, PARAM_ACHIEVEMENT_ID, id);
}

void Analytics::SendUpdateAchievement(const std::string& id, float percent) {
    SendEvent(EVENT_UNLOCK_ACHIEVEMENT, AnalyticParams{{PARAM_ACHIEVEMENT_ID, id}, {PARAM_VALUE, percent}});
}

void Analytics::SendNotificationOpen(const std::string& id) {
    SendEvent(EVENT_NOTIFICATION_OPEN, PARAM_NOTIFICATION_ID, id);
}

void Analytics::SendNotificationReceive(const std::string& id) {
    SendEvent(EVENT_NOTIFICATION_RECEIVE, PARAM_NOTIFICATION_ID, id);
}

}  // namespace Golf::Services
