/*
 * Turns moments of the game into named events with parameters. The typed senders are static, so
 * game code needs no component at hand to report something. The component brings the settings,
 * which are read while Start builds the backends and so must be in place before it, and it reports
 * pausing, resuming and quitting by itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsModule.h"

namespace Golf::Services {

// Every analytics event of the game goes through these senders, and on to each enabled backend. The first component
// to start sets the backends up; an event sent before that is only logged.
class Analytics final : public Engine::Component {
public:
    // The services' reports depend on these exact spellings.
    static constexpr const char* EVENT_TUTORIAL_START = "tutorial_begin";
    static constexpr const char* EVENT_TUTORIAL_STAGE = "tutorial_stage";
    static constexpr const char* EVENT_TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* EVENT_LEVEL_START = "level_start";
    static constexpr const char* EVENT_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* EVENT_LEVEL_LOSE = "level_lose";
    static constexpr const char* EVENT_LEVEL_UP = "level_up";
    static constexpr const char* EVENT_VIRTUAL_CURRENCY_EARN = "earn_virtual_currency";
    static constexpr const char* EVENT_VIRTUAL_CURRENCY_SPEND = "spend_virtual_currency";
    static constexpr const char* EVENT_SELECT_CONTENT = "select_content";
    static constexpr const char* EVENT_UNLOCK_ACHIEVEMENT = "unlock_achievement";
    static constexpr const char* EVENT_NOTIFICATION_OPEN = "notification_open";
    static constexpr const char* EVENT_NOTIFICATION_RECEIVE = "notification_receive";
    static constexpr const char* EVENT_APP_BACKGROUND = "app_background";
    // The text sent differs from the constant's name, so search reports for app_returned.
    static constexpr const char* EVENT_APP_FOREGROUND = "app_returned";
    static constexpr const char* EVENT_APP_QUIT = "app_qiut";

    // Also names the user property that SendLevelUp sets; a new spelling would change both the
    // events and the property.
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_SCORE = "score";
    // Names both the user property and the event that SendHighScore sends.
    static constexpr const char* PARAM_HIGH_SCORE = "high_score";
    static constexpr const char* PARAM_CURRENCY = "currency";
    // The AppsFlyer backend also uses this name for the parameter it adds to an event that has
    // none.
    static constexpr const char* PARAM_VALUE = "value";
    static constexpr const char* PARAM_ITEM_ID = "item_id";
    static constexpr const char* PARAM_ITEM = "item_name";
    static constexpr const char* PARAM_ITEM_TYPE = "content_type";
    static constexpr const char* PARAM_ACHIEVEMENT_ID = "achievement_id";
    static constexpr const char* PARAM_NOTIFICATION_ID = "notification_id";

    // Without any entry, every backend is used.
    std::vector<std::shared_ptr<AnalyticsModuleData>> modulesData;
    // Read by the AppsFlyer backend's Init, from the component whose Start builds the backends. A
    // change after that is not picked up.
    std::string AppsFlyerDevKey;
    std::string appID_Android;
    std::string appID_iOS;

    const std::string& appID() const { return appID_Android; }
    // True once a Start has gone through its list, even if no backend was accepted from it.
    static bool IsInit();

    // The default is an empty list, which is how events without parameters are sent.
    static void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams = {});
    // A text as the second argument selects this overload and is taken as the parameter's name.
    // Without a third argument the value is the int 1.
    static void SendEvent(const std::string& eventName, const std::string& parameterName,
                          AnalyticParam::Value value = 1);

    static void SendTutorialStart();
    static void SendTutorialStage(const std::string& stage);
    static void SendTutorialComplete();
    static void SendLevelStart(int level);
    static void SendLevelComplete(int level);
    static void SendLevelCompleteWithScore(int level, int score);
    static void SendLevelLose(int level);
    static void SendLevelUp(int level);
    static void SendHighScore(int highScore);
    static void SendVirtualCurrencyEarn(const std::string& currency, float value);
    static void SendVirtualCurrencySpend(const std::string& itemName, const std::string& currency, float value);
    static void SendSelectContent(const std::string& itemType, const std::string& itemId, const std::string& itemName);
    static void SendUnlockAchievement(const std::string& id);
    static void SendUpdateAchievement(const std::string& id, float percent);
    static void SendNotificationOpen(const std::string& id);
    static void SendNotificationReceive(const std::string& id);

    void Start() override;
    // Pausing sends app_background and resuming sends app_returned, so one pause gives a pair of
    // events.
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    // Keeps the order of modulesData, which is then the order in which the backends hear each
    // event. An entry that yields no usable backend is skipped and the rest still follow.
    void AddModule(const std::shared_ptr<AnalyticsModuleData>& data);
};

}  // namespace Golf::Services
