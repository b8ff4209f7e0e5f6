#include "services/analytics/Analytics.h"

#include <gmock/gmock.h>

#include "engine/core/EnumName.h"
#include "foundation/Namespaces.h"
#include "platform/analytics/Attribution.h"
#include "platform/identity/SocialNetwork.h"
#include "services/analytics/AnalyticsModulesRegistry.h"
#include "services/analytics/AppTracking.h"
#include "services/analytics/backends/AnalyticsModule_Facebook.h"
#include "services/analytics/backends/AnalyticsModule_Firebase.h"
#include "support/EngineTest.h"
#include "support/SentEvents.h"

namespace Golf::Services {
namespace {

using testing::ElementsAre;
using Type = AnalyticsModule::Type;
using Lines = std::vector<std::string>;

class AnalyticsTest : public Testing::EngineTest {
protected:
    Analytics& Start(const std::vector<AnalyticsModuleData>& entries) {
        auto& analytics = Spawn<Analytics>();
        for (const auto& entry : entries) analytics.modulesData.push_back(std::make_shared<AnalyticsModuleData>(entry));
        StepFrames(2);
        return analytics;
    }

    // What a service's file holds, each entry as "<name> <parameters>".
    static Lines Heard(Type type) {
        Lines heard;
        for (const Json& entry : Testing::AnalyticsEntries(Platform::AnalyticsFile(EnumName(type)).path())) {
            const bool isEvent = entry.Has("event");
            heard.push_back(entry[isEvent ? "event" : "property"].AsString() + " " +
                            entry[isEvent ? "parameters" : "value"].Dump());
        }
        return heard;
    }
};

TEST_F(AnalyticsTest, AnEventBeforeTheStartIsOnlyLoggedAndALaterOneReachesAllFourServicesInTheirForms) {
    Analytics::SendLevelStart(1);
    Start({});
    Analytics::SendTutorialStart();
    Analytics::SendEvent("mixed", {{"n", 2}, {"f", 1.5f}});

    EXPECT_TRUE(log.Has("[Analytic] SendEvent: level_start"));
    for (const Type type : {Type::Vanta, Type::Firebase, Type::Facebook}) {
        EXPECT_THAT(Heard(type), ElementsAre("tutorial_begin null", R"(mixed {"n":2,"f":1.5})"));
    }
    EXPECT_THAT(Heard(Type::AppsFlyer), ElementsAre(testing::StartsWith("onConversionData"),
                                                    R"(tutorial_begin {"value":"1"})", R"(mixed {"n":"2","f":"1.5"})"));
}

TEST_F(AnalyticsTest, EachEnabledBackendOfTheFirstComponentHearsAnEventOnce) {
    Analytics& first = Start({{Type::Vanta}, {Type::AppsFlyer, false}, {Type::Vanta}, {Type(4)}, {Type::Firebase}});
    Start({{Type::Facebook}});
    Analytics::SendEvent("one");
    first.modulesData.front()->isEnable = false;
    Analytics::SendEvent("two");

    EXPECT_THAT(Heard(Type::Vanta), ElementsAre("one null"));
    EXPECT_THAT(Heard(Type::Firebase), ElementsAre("one null", "two null"));
    EXPECT_THAT(Heard(Type::Facebook), ElementsAre());
    EXPECT_THAT(Heard(Type::AppsFlyer), ElementsAre());
    EXPECT_TRUE(log.Has("module with type = 4 is not register!"));
}

TEST_F(AnalyticsTest, SendersSpeakTheServicesVocabulary) {
    Start({{Type::Firebase}});
    Analytics::SendTutorialStage("aim");
    Analytics::SendLevelUp(4);
    Analytics::SendVirtualCurrencySpend("level_reply", "Energy", 1.5f);
    AppTracking::RequestAppTrackingBestBracties();
    runtime->SetFocus(false);
    runtime->SetFocus(true);

    EXPECT_THAT(Heard(Type::Firebase),
                ElementsAre(R"(tutorial_stage {"aim":1})", R"(level "4")", R"(level_up {"level":4})",
                            R"(spend_virtual_currency {"item_name":"level_reply","currency":"Energy","value":1.5})",
                            "app_tracking_disabled null", "app_background null", "app_returned null"));
}

TEST_F(AnalyticsTest, TheSocialBackendHearsEventsOnlyWhileTheNetworksSdkIsUpWhoeverStartedIt) {
    AnalyticsModule_Facebook early(std::make_shared<AnalyticsModuleData>(AnalyticsModuleData{Type::Facebook}));
    early.SendEvent("before", {});
    Platform::SocialNetwork::Init([] {});
    early.SendEvent("after", {});
    EXPECT_THAT(Heard(Type::Facebook), ElementsAre("after null"));

    Restart();  // the facade's own backend starts the SDK when nobody has
    ASSERT_FALSE(Platform::SocialNetwork::IsInitialized());
    Start({{Type::Facebook}});
    EXPECT_TRUE(Platform::SocialNetwork::IsInitialized());
    Analytics::SendEvent("started");
    EXPECT_THAT(Heard(Type::Facebook), ElementsAre("after null", "started null"));
}

TEST_F(AnalyticsTest, TheAttributionServiceStartsWithTheKeyAndAnswersItsCallbacksLater) {
    auto& analytics = Spawn<Analytics>();
    analytics.modulesData = {std::make_shared<AnalyticsModuleData>(AnalyticsModuleData{Type::AppsFlyer})};
    analytics.AppsFlyerDevKey = "k4Dq9vXb2mRt7YpLw3Nc8Z";
    StepFrames(1);
    EXPECT_TRUE(Platform::Attribution::IsStarted());
    EXPECT_THAT(Heard(Type::AppsFlyer), ElementsAre()) << "an answer never comes inside the start";
    StepFrames(1);
    EXPECT_THAT(Heard(Type::AppsFlyer), ElementsAre(R"(onConversionDataSuccess "Organic")"));

    Restart();
    Start({{Type::AppsFlyer}});
    EXPECT_THAT(Heard(Type::AppsFlyer), ElementsAre(R"(onConversionDataSuccess "Organic")", R"(app_qiut {"value":"1"})",
                                                    R"(onConversionDataFail "No developer key is set")"));
}

TEST_F(AnalyticsTest, MobileAnalyticsHoldsEventsBackUntilItsCheckSucceeds) {
    AnalyticsModule_Firebase backend(AnalyticsModulesRegistry::GetDefaultModulesData()[1]);
    backend.SendEvent("first", {{"try", 1}});
    backend.SendEvent("second", {});
    backend.OnDependenciesChecked(3);
    backend.SendEvent("first", {{"try", 2}});
    EXPECT_THAT(Heard(Type::Firebase), ElementsAre());

    backend.OnDependenciesChecked(0);
    backend.OnDependenciesChecked(0);
    EXPECT_THAT(Heard(Type::Firebase), ElementsAre(R"(first {"try":2})", "second null"));

    AnalyticsModule_Firebase switchedOff(AnalyticsModulesRegistry::GetDefaultModulesData()[1]);
    switchedOff.SendEvent("held", {});
    switchedOff.SetEnable(false);
    switchedOff.OnDependenciesChecked(0);
    EXPECT_EQ(Heard(Type::Firebase).size(), 2u) << "a backend switched off hears nothing of its own cache";
}

TEST_F(AnalyticsTest, AServicesFileStaysBelowItsCap) {
    const Platform::AnalyticsFile file("Test");
    for (int i = 0; i < 100; ++i) file.LogEvent(std::string(10'000, 'x'), {});
    EXPECT_LE(std::filesystem::file_size(file.path()), Platform::AnalyticsFile::MAX_BYTES);
}

}  // namespace
}  // namespace Golf::Services
