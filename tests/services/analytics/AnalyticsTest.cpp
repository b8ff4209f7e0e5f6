#include "services/analytics/Analytics.h"

#include <gmock/gmock.h>

#include "engine/core/Wire.h"
#include "foundation/Namespaces.h"
#include "services/analytics/IAnalyticsBackends.h"
#include "support/EngineTest.h"

namespace Golf::Services {
namespace {

using testing::ElementsAre;
using Type = AnalyticsModule::Type;
using Lines = std::vector<std::string>;

// Notes each event as "<backend number> <name> <key>=<value>...".
class NotingModule final : public AnalyticsModule {
public:
    NotingModule(std::shared_ptr<AnalyticsModuleData> data, Lines& heard)
        : AnalyticsModule(std::move(data)), heard(heard) {}

    void Init(Analytics&) override {}
    void SendEvent(const std::string& name, const AnalyticParams& params) override {
        std::string line = fmt::format("{} {}", static_cast<int>(type()), name);
        for (const auto& [key, value] : AnalyticExtensions::ToStringDictionary(params)) line += " " + key + "=" + value;
        heard.push_back(line);
    }

private:
    Lines& heard;
};

struct NotingBackends final : IAnalyticsBackends {
    Lines heard;

    std::unique_ptr<AnalyticsModule> CreateModule(std::shared_ptr<AnalyticsModuleData> data) override {
        return std::make_unique<NotingModule>(std::move(data), heard);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        heard.push_back("user " + name + "=" + value);
    }
};

class AnalyticsTest : public Testing::EngineTest {
protected:
    Analytics& Start(const std::vector<AnalyticsModuleData>& entries) {
        auto& analytics = Spawn<Analytics>();
        for (const auto& entry : entries) analytics.modulesData.push_back(std::make_shared<AnalyticsModuleData>(entry));
        StepFrames();
        return analytics;
    }

    Lines& heard = Wire<IAnalyticsBackends>::Connect<NotingBackends>().heard;
};

TEST_F(AnalyticsTest, AnEventBeforeTheStartIsOnlyLoggedAndNoListMeansEveryBackend) {
    Analytics::SendLevelStart(1);
    Start({});
    Analytics::SendTutorialStart();

    EXPECT_TRUE(log.Has("[Analytic] SendEvent: level_start"));
    EXPECT_THAT(heard, ElementsAre("0 tutorial_begin", "1 tutorial_begin", "2 tutorial_begin", "3 tutorial_begin"));
}

TEST_F(AnalyticsTest, EachEnabledBackendOfTheFirstComponentHearsAnEventOnce) {
    Analytics& first = Start({{Type::AppsFlyer}, {Type::Vanta, false}, {Type::AppsFlyer}, {Type::Firebase}});
    Start({{Type::Facebook}});
    Analytics::SendEvent("one");
    first.modulesData.front()->isEnable = false;
    Analytics::SendEvent("two");

    EXPECT_THAT(heard, ElementsAre("3 one", "1 one", "1 two"));
}

TEST_F(AnalyticsTest, SendersSpeakTheServicesVocabulary) {
    Start({{Type::Vanta}});
    Analytics::SendTutorialStage("aim");
    Analytics::SendLevelUp(4);
    Analytics::SendVirtualCurrencySpend("level_reply", "Energy", 1.5f);
    runtime->SetFocus(false);
    runtime->SetFocus(true);

    EXPECT_THAT(heard, ElementsAre("0 tutorial_stage aim=1", "user level=4", "0 level_up level=4",
                                   "0 spend_virtual_currency item_name=level_reply currency=Energy value=1.5",
                                   "0 app_background", "0 app_returned"));
}

}  // namespace
}  // namespace Golf::Services
