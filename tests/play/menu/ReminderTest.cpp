/*
 * Follows a daily reminder from the loss of focus, over two skipped days, to the click that brings
 * the player back and sends an event. The order matters: a click is refused before a reminder is
 * shown and again after the return has cleared it.
 */
#include "play/menu/MenuTest.h"
#include "support/SentEvents.h"

namespace Golf {
namespace {

using testing::ElementsAre;

constexpr const char* CLICK = R"({"do":"notification"})";
// The first daily reminder is due at six in the evening of the next day.
constexpr double TWO_DAYS = 2 * 24 * 3600;

class ReminderTest : public MenuTest {};

TEST_F(ReminderTest, AClickOnAReminderBringsThePlayerBackAndIsReported) {
    StartAtHome();
    EXPECT_FALSE(driver->Execute(Json::Parse(CLICK))["ok"].AsBool()) << "nothing is shown yet";

    Do(R"({"do":"focus","on":false})");
    // Six in the evening of the next day is at most 42 hours away, counted from midnight, so 48
    // hours pass it at whatever hour the test starts.
    Do(Json::Object{{"do", "skip"}, {"seconds", TWO_DAYS}});
    Step(1);
    const Json clicked = Do(CLICK);
    EXPECT_EQ(clicked["id"].AsInt(), 1);
    EXPECT_TRUE(Runtime::hasFocus()) << "the click brings the window to the front";
    EXPECT_THAT(Testing::SentEvents("notification_open"), ElementsAre(Json::Object{{"notification_id", "1"}}));
    EXPECT_FALSE(driver->Execute(Json::Parse(CLICK))["ok"].AsBool()) << "the tray was cleared at the return";

    Do(R"({"do":"focus","on":false})");
    Do(R"({"do":"focus","on":true})");
    // The one event is still that of the click above.
    EXPECT_EQ(Testing::SentEvents("notification_open").size(), 1u) << "a return of its own opens nothing";
}

}  // namespace
}  // namespace Golf
