/*
 * Runs whole starts of the game against a server folder that holds the published settings. Each
 * round writes a record there, boots the phone, and looks at the settings in use, the copy in
 * Preferences and the log. A good record is published first, since every refused one is judged by
 * whether that good state is still there.
 */
#include "course/ball/Ball.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "play/cloud/CloudTest.h"

namespace Golf {
namespace {

class RemoteSettingsTest : public CloudTest {
protected:
    void Publish(std::string_view json) { Files::Write(folder / "server/remote-config.json", json); }
    static Json InUse() { return ToJson(ProgressManager::gameData()); }
    static std::string Cached() { return Preferences::GetString(ProgressManager::GAME_DATA_NAME); }
    // The settings' lines that refuse a record for that field.
    int Refusals(std::string_view field) const {
        // The comma before and the colon after the name keep a field apart from its children:
        // looking for "ball" does not count a line about "ball.SHOOT_FORCE_MAX".
        const std::string naming = fmt::format(", {}: ", field);
        return static_cast<int>(std::ranges::count_if(log.Lines(), [&](const std::string& line) {
            return line.find("[Remote Config] ") != std::string::npos && line.find(naming) != std::string::npos;
        }));
    }

    // Starts the phone again, and waits for the answer to its request for the settings.
    void Restart() {
        // Without this, an answer logged by the previous start would end the wait below at once,
        // and Refusals would count old lines.
        log.Clear();
        BootDevice("phone");
        UntilPlaying();
        // A failed wait leaves only this method; the test that called it goes on.
        ASSERT_TRUE(
            StepUntil([&] { return log.Has("[Remote Config] version: ") || log.Has("[Remote Config] Error: "); },
                      SETTLE_SECONDS));
        Step(1);
    }
};

// The published record is taken whole or not at all: the settings in use and those kept for an offline start stay.
TEST_F(RemoteSettingsTest, SettingsTheGameCannotPlayWithAreRefusedByNameAndTheLastGoodOnesStay) {
    Publish(R"({"version": 0, "ball": {"SHOOT_FORCE_MAX": 22}, "balance": {"POINTS_UNUSED_HIT": 125}})");
    StartAsGuest();
    ASSERT_EQ(ProgressManager::gameData().ball.SHOOT_FORCE_MAX, 22);
    const Json good = InUse();
    const std::string cached = Cached();

    // The first record pairs a bad version with a readable POINTS_UNUSED_HIT of 1, so taking just
    // the readable half would show up against the 125 in the good settings.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"version": "abc", "balance": {"POINTS_UNUSED_HIT": 1}})", "version"},
        {R"({"version": 0, "ball": "{not json"})", "ball"},
        {R"({"version": 0, "ball": "5"})", "ball"},
        {R"({"version": 0, "ball": [1, 2]})", "ball"},
        {R"({"version": 0, "ball": {"SHOOT_FORCE_MAX": "far"}})", "ball.SHOOT_FORCE_MAX"},
        {R"({"version": 0, "ball": {"SHOOT_FORCE_MAX": 1e30}})", "ball.SHOOT_FORCE_MAX"},
        {R"({"version": 0, "ball": {"SHOOT_FORCE_MIN": -1}})", "ball.SHOOT_FORCE_MIN"},
        {R"({"version": 0, "rewards": {"FREE_SPIN_REWARDS": [{"Type": 1, "Value": -500, "Probability": 1}]}})",
         "rewards.FREE_SPIN_REWARDS.0.Value"},
    };
    for (const auto& [record, field] : refused) {
        Publish(record);
        Restart();
        EXPECT_EQ(InUse(), good) << record;
        EXPECT_EQ(Cached(), cached) << record;
        EXPECT_GT(Refusals(field), 0) << record;
    }
    EXPECT_FLOAT_EQ(glm::length(World::Ball::PowerToForce(1)), 22) << "a full shot still has the good force";

    Publish(R"({"version": 0, "ball": {"SHOOT_FORCE_MIN": 0, "SHOOT_FORCE_MAX": 30}})");
    Restart();
    EXPECT_EQ(ProgressManager::gameData().ball.SHOOT_FORCE_MAX, 30) << "a full shot past the top speed is a tuning";
    // Zero is accepted as the least force, where -1 was refused above.
    EXPECT_EQ(Refusals("ball.SHOOT_FORCE_MIN") + Refusals("ball.SHOOT_FORCE_MAX"), 0);
}

}  // namespace
}  // namespace Golf
