#include <gmock/gmock.h>

#include "services/config/FirebaseRemoteConfig.h"
#include "services/config/RemoteData.h"
#include "services/config/VantaRemoteConfig.h"
#include "support/OnlineTest.h"

namespace Golf::Services::RemoteConfigs {
namespace {

class RemoteConfigTest : public Testing::OnlineTest {
protected:
    void Publish(std::string_view json) { Files::Write(folder / "server/remote-config.json", json); }
    void Request(IRemoteConfig<RemoteData>& loader, const RemoteData& defaults = {}) {
        loader.GetRemotes(
            defaults, [this](const RemoteData& data) { records.push_back(data); },
            [this](const std::string& error) { errors.push_back(error); });
    }

    std::vector<RemoteData> records;
    std::vector<std::string> errors;
};

TEST_F(RemoteConfigTest, RemoteValuesLieOverTheDefaults) {
    Publish(R"({"Sessions": 9, "Language": "42", "unknown": "not JSON", "newTestStruct": {"Sessions": 7}})");
    FirebaseRemoteConfig<RemoteData> loader;
    Request(loader, {.time = 2});
    Request(loader, {.time = 3});
    Step(1);

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(ToJson(records[0]),
              ToJson(RemoteData{.Sessions = 9, .Language = "42", .time = 3, .newTestStruct = {.Sessions = 7}}));
}

TEST_F(RemoteConfigTest, AValueThatCannotBeReadRefusesTheRecordByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Sessions": "abc"})", "Unreadable settings, Sessions: "},
        {R"({"Sessions": 2.5})", "Unreadable settings, Sessions: expected an integer"},
        {R"({"listInts": "[1,"})", "Unreadable settings, listInts: "},
        {R"({"checker": "yes"})", "Unreadable settings, checker: "},
        {R"({"newTestStruct": "{not json"})", "Unreadable settings, newTestStruct: "},
        {R"({"newTestStruct": [1, 2]})", "Unreadable settings, newTestStruct: expected an object"},
        {R"({"newTestStruct": {"time": "soon"}})", "Unreadable settings, newTestStruct.time: expected a number"},
    };
    for (const auto& [published, error] : cases) {
        Publish(fmt::format(R"({{"Language": "new", {})", std::string_view(published).substr(1)));
        FirebaseRemoteConfig<RemoteData> loader;
        errors.clear();
        Request(loader);
        Step(1);
        EXPECT_TRUE(records.empty()) << published;
        EXPECT_FALSE(loader.remoteData) << published;
        EXPECT_EQ(loader.status, FirebaseRemoteConfig<RemoteData>::Status::FAILURE) << published;
        EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith(error))) << published;
    }
}

TEST_F(RemoteConfigTest, OfflineUsesEarlierValuesWhereAFailedFetchReportsItsError) {
    Publish(R"({"Sessions": 9})");
    FirebaseRemoteConfig<RemoteData> loader;
    Request(loader);
    Step(1);

    Restart();
    Platform::Reachability::SetReachable(false);
    Request(loader);
    Step(1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Sessions, 9);

    Platform::Reachability::SetReachable(true);
    server().Stop();
    Request(loader);
    Step(1);
    EXPECT_EQ(records.size(), 2u);
    EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("Fetch error! ")));
}

TEST_F(RemoteConfigTest, SharedLoaderReportsOnceARun) {
    VantaRemoteConfig<RemoteData> first, second;
    Request(first);
    Step(1);
    EXPECT_THAT(errors, testing::ElementsAre("Not yet setted to remote!"));
    EXPECT_TRUE(log.Has("  Not yet setted to remote! When in Editor - it always uses Development Remote Settings!"));

    Publish(R"({"Sessions": 9})");
    Restart();
    Request(first);
    Request(second);
    Step(1);
    Request(second);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Sessions, 9);
    EXPECT_TRUE(log.Has(R"( Json string : {"Sessions":"9"})"));
}

}  // namespace
}  // namespace Golf::Services::RemoteConfigs
