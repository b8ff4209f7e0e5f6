/*
 * Runs the notification manager against a simulated clock and a fake desktop, then checks the
 * delay texts, the calendar times and the bytes of the save file. Start builds a manager from the
 * JSON settings, and SetFocus plays the part of a player who leaves or comes back: leaving hands
 * the queue to NotificationCenter, returning takes it back. Step moves the clock so that entries
 * come due. The queue, the platform's list and the log are compared at each stage. The last tests
 * use NotificationData and Serializer directly, without a manager.
 */
#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "foundation/Namespaces.h"
#include "services/analytics/Analytics.h"
#include "services/notifications/NotificationsManager.h"
#include "services/notifications/NotifyPlatform_Android.h"
#include "support/EngineTest.h"
#include "support/SentEvents.h"

namespace Golf::Services::Internal {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Platform::NotificationCenter;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// The desktop, with a player's hand on it.
class FakeDesktop final : public Platform::DesktopNotifications {
public:
    void Show(int id, const Platform::NotificationRecord&, bool) override { shown.push_back(id); }
    // A call without an id is noted as 0.
    void Withdraw(std::optional<int> id) override { withdrawn.push_back(id.value_or(0)); }
    // The exchange empties the list, so each click is handed over once.
    std::vector<int> TakeClicks() override { return std::exchange(clicks, {}); }

    std::vector<int> shown, withdrawn, clicks;
};

class NotificationsTest : public Testing::EngineTest {
protected:
    // The settings are read inside the Build callback, so the manager already has its entries when
    // Start returns. Call it again after a Restart instead of keeping the old reference.
    NotificationsManager& Start() {
        NotificationsManager* manager = nullptr;
        Build([&] {
            manager = &Spawn<NotificationsManager>();
            FromJson(Assets::Load<Json>("data/notifications.json"), *manager);
        });
        return *manager;
    }
    // Keeps the manager's own order, which the tests compare. Each pending entry needs an id,
    // because it is dereferenced unchecked.
    static std::vector<int> Queued(const NotificationsManager& manager) {
        std::vector<int> ids;
        for (const auto& notification : manager.PendingNotifications()) ids.push_back(*notification->Id);
        return ids;
    }
    // Each id with its badge number.
    static std::vector<std::pair<int, int>> OnPlatform() {
        std::vector<std::pair<int, int>> ids;
        for (const auto& posted : NotificationCenter::instance().scheduled())
            ids.emplace_back(posted.id, posted.record.number);
        return ids;
    }

    // The base class creates the folder first, so the path can be built here; it stays the same
    // across restarts.
    const std::filesystem::path file = folder / NotificationsManager::SAVE_FILE;
};

TEST_F(NotificationsTest, TheQueueGoesToThePlatformOnlyWhileThePlayerIsAway) {
    NotificationsManager& manager = Start();
    manager.SendNotification(NotificationID::LIVES_REFILL);
    // Sending the same template again leaves a single entry, id 4.
    manager.SendNotification(NotificationID::LIVES_REFILL);
    manager.SendNotification(8, "Too soon", "", LocalNow() + 1s);
    manager.SendNotification(9, "Soon", "", LocalNow() + 3s);
    manager.SendNotification(77);
    EXPECT_THAT(Queued(manager), ElementsAre(1, 2, 3, 4, 8, 9));
    EXPECT_THAT(OnPlatform(), ElementsAre());
    EXPECT_TRUE(log.Has("[Notification] Can't find notification with ID = 77"));

    runtime->SetFocus(false);
    // Id 8, one second away, is left out, while 9 at three seconds goes through. Badges count up
    // from 1 in order of delivery, not in queue order: 9 comes first, then 4, then 1 to 3.
    EXPECT_THAT(OnPlatform(), UnorderedElementsAre(Pair(9, 1), Pair(4, 2), Pair(1, 3), Pair(2, 4), Pair(3, 5)));

    runtime->SetFocus(true);
    EXPECT_THAT(OnPlatform(), ElementsAre());
    // The return drops 8 and 9 from the queue and leaves 4 ahead of 1 to 3.
    EXPECT_THAT(Queued(manager), ElementsAre(4, 1, 2, 3));
}

TEST_F(NotificationsTest, AManualOneSurvivesRestartsUntilItsTime) {
    Start().SendNotification(NotificationID::LIVES_REFILL);
    // No focus change comes before this, so the entry has to be stored by the send itself or by
    // the end of the run.
    Restart(3600);
    EXPECT_THAT(Queued(Start()), ElementsAre(4, 1, 2, 3));
    // Restart counts from the current clock, so this run begins three hours after the send, and
    // the refill is past its time.
    Restart(2 * 3600);
    EXPECT_THAT(Queued(Start()), ElementsAre(1, 2, 3));
    runtime->SetFocus(false);
    // Just the five-byte head with a count of zero: entries 1 to 3 come from the settings at each
    // start and are not written. The s suffix keeps the zero bytes in the string.
    EXPECT_EQ(Files::Read(file), "\0\0\0\0\0"s);
}

TEST_F(NotificationsTest, ADueOneIsShownWithItsEmojiAndATapOnItIsReported) {
    NotificationsManager& manager = Start();
    std::vector<int> expired;
    manager.OnNotificationExpired.Add([&](const INotification& gone) { expired.push_back(*gone.Id); });
    // U+1F600 turns into its four UTF-8 bytes. U+D800 is a surrogate, which is no character, and
    // the last U+ has no digits, so both stay as plain text.
    manager.SendNotification(9, "Hi U+1F600 U+D800 U+", "", LocalNow() + 5s);
    runtime->SetFocus(false);
    Step(6);

    NotificationCenter& center = NotificationCenter::instance();
    ASSERT_EQ(center.displayed().size(), 1);
    EXPECT_EQ(center.displayed().front().record.title, "Hi \xF0\x9F\x98\x80 U+D800 U+");
    EXPECT_THAT(expired, ElementsAre(9));
    EXPECT_FALSE(log.Has("notification_receive"));

    center.Tap(9);
    // The player returns twice, to show that one tap is reported once and not again at the next
    // return.
    runtime->SetFocus(true);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    EXPECT_EQ(log.Count("SendEvent: notification_open"), 1);
}

TEST_F(NotificationsTest, AClickOnTheDesktopBringsTheGameToTheFrontAndIsReportedAtTheReturn) {
    Spawn<Analytics>();
    auto& desktop = *new FakeDesktop;
    NotificationCenter& center = NotificationCenter::instance();
    // The center owns the desktop from here on; the plain reference is only for setting clicks and
    // reading what was noted.
    center.UseDesktop(std::unique_ptr<FakeDesktop>(&desktop));
    int broughtToFront = 0;
    center.bringToFront = [&] { ++broughtToFront; };
    NotificationsManager& manager = Start();
    manager.SendNotification(9, "Soon", "", LocalNow() + 3s);
    runtime->SetFocus(false);
    Step(4);
    ASSERT_THAT(desktop.shown, ElementsAre(9));

    desktop.clicks = {12};
    StepFrames();
    EXPECT_EQ(broughtToFront, 0) << "one that is not shown is no click";
    desktop.clicks = {9};
    StepFrames();
    EXPECT_EQ(broughtToFront, 1);
    EXPECT_TRUE(center.displayed().empty());
    EXPECT_THAT(desktop.withdrawn, testing::Contains(9));
    EXPECT_TRUE(Testing::SentEvents("notification_open").empty()) << "not before the game has the focus";

    runtime->SetFocus(true);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    // The id travels as text, and the second return adds no further event.
    EXPECT_THAT(Testing::SentEvents("notification_open"), ElementsAre(Json::Object{{"notification_id", "9"}}));
}

TEST_F(NotificationsTest, OneDeliveredWhileThePlayerIsHereIsReportedOnlyWhenItIsQueued) {
    NotificationsManager& manager = Start();
    std::vector<std::string> heard;
    manager.OnNotificationResieved.Add([&](const INotification& queued) { heard.push_back(queued.Title); });
    EXPECT_TRUE(manager.InForeground()) << "the game starts with the focus";
    manager.SendNotification(9, "Queued", "", LocalNow() + 1h);
    manager.SendNotification(12, "Cancelled", "", LocalNow() + 1h);
    manager.CancelNotification(12);
    EXPECT_THAT(Queued(manager), ElementsAre(1, 2, 3, 9));

    NotificationCenter& center = NotificationCenter::instance();
    const std::int64_t soon = ToUnixMilliseconds(LocalNow() + 1s);
    // These go to the center directly, past the manager. Only 9 is in its queue: 10 was never sent
    // and 12 was cancelled, so one of the three deliveries is reported.
    for (const int id : {9, 10, 12}) center.Schedule(id, "Default", {.title = "Delivered", .fireTime = soon});
    Step(2);
    EXPECT_THAT(heard, ElementsAre("Queued")) << "the queued one is raised, not the delivered copy";
    EXPECT_EQ(log.Count("SendEvent: notification_receive"), 1);

    runtime->SetFocus(false);
    center.Schedule(9, "Default", {.fireTime = ToUnixMilliseconds(LocalNow() + 1s)});
    Step(2);
    EXPECT_EQ(heard.size(), 1u) << "nothing while the player is away";
    // The new id is 5 and not 4, which is the id that LIVES_REFILL is queued under.
    EXPECT_EQ(manager.GetNewID(), 5);
}

TEST_F(NotificationsTest, ATemplateNamesItsDelayForTheLog) {
    using enum NotificationData::DeliveryType;
    // The spacing is part of the expected text: without days it begins with a space, and days
    // without hours leave two spaces after "and". Minutes and seconds have two digits, and a value
    // of 1 takes the singular.
    const std::pair<NotificationData, std::string> cases[] = {
        {{.Days = 2, .Hours = 1, .Minutes = 10, .Seconds = 1}, "after 2 days and 1 hour 10 minutes 01 second"},
        {{.Days = 1, .Minutes = 1}, "after 1 day and  01 minute 00 seconds"},
        {{.Hours = 3, .Minutes = 5, .Seconds = 30}, " after 3 hours 05 minutes 30 seconds"},
        {{.deliveryType = SpecificTime, .Hours = 18}, " in 18 hours 00 minutes 00 seconds"},
    };
    for (const auto& [data, delay] : cases) {
        EXPECT_EQ(data.ToString(), "Notification  (id=0, title=, time=" + delay + ")");
    }

    // With all fields at zero the time is today's midnight; it is not moved on to tomorrow.
    const NotificationData pastToday{.deliveryType = SpecificTime};
    EXPECT_LE(pastToday.GetDeliveryTime(), LocalNow()) << "midnight of today has passed";
}

TEST_F(NotificationsTest, ATimeOfDayIsOnTheLocalCalendar) {
    const NotificationData evening{
        .deliveryType = NotificationData::DeliveryType::SpecificTime, .Days = 2, .Hours = 18};
    const LocalTime due = evening.GetDeliveryTime();
    // Two days and 18 hours are 48 + 18 = 66 hours, counted from local midnight and not from the
    // present moment.
    EXPECT_EQ(due, std::chrono::floor<std::chrono::days>(LocalNow()) + 66h);
    EXPECT_EQ(FromUnixMilliseconds(ToUnixMilliseconds(due)), due);
}

TEST_F(NotificationsTest, TheFileHasItsFixedBytesAndReadsBack) {
    const NotifyPlatform_Android platform;
    const NotificationPtr first = platform.CreateNotification(), second = platform.CreateNotification();
    first->Id = 4;
    first->Title = "A";
    first->Body = "B";
    first->Group = "Default";
    // An explicit zero differs from no badge: it is written as a 1 and four zero bytes, and must
    // read back as 0.
    first->BadgeNumber = 0;
    // The file starts with a zero byte and a little-endian 32-bit count. In an entry, the id and
    // the badge follow a byte that tells whether they are present, texts follow their length, and
    // the time is eight bytes of ticks.
    Serializer(file).Serialize({first});
    // The default time is 1970-01-01: 621355968000000000 ticks after the year 1 began.
    EXPECT_EQ(Files::Read(file),
              "\0\1\0\0\0"
              "\1\4\0\0\0"
              "\1A\1B\0\7Default"
              "\1\0\0\0\0"
              "\x00\x80\xB5\xF7\xF5\x7F\x9F\x08"s);

    second->Title = std::string(200, 'x');
    second->DeliveryTime = LocalNow();
    Serializer(file).Serialize({second, first});
    // After the five-byte head, the 0 says that this entry has no id. A length above 127 takes two
    // bytes, low seven bits first: 200 = 72 + 1 * 128, which gives 0xC8 (72 with the high bit set)
    // and 1.
    EXPECT_EQ(Files::Read(file)->substr(5, 3), "\0\xC8\1"s);
    const Notifications read = *Serializer(file).Deserialize(platform);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0]->ToString(), second->ToString());
    EXPECT_EQ(read[0]->DeliveryTime, second->DeliveryTime);
    EXPECT_EQ(read[1]->BadgeNumber, 0);
}

TEST_F(NotificationsTest, ADamagedFileIsLoggedAndReadAsEmpty) {
    // A head that announces one entry, then the 0 of an entry without an id.
    const std::string oneEntry = "\0\1\0\0\0\0"s;
    // In turn: no bytes at all, a count of -1, a count of 2147483647 with nothing behind it, a
    // text length whose continuation bits never end, and an entry with empty fields whose tick
    // count lies far beyond any date.
    for (const std::string& bytes :
         {""s, "\0\xFF\xFF\xFF\xFF"s, "\0\xFF\xFF\xFF\x7F"s, oneEntry + std::string(9, '\xFF'),
          oneEntry + std::string(5, '\0') + std::string(8, '\x7F')}) {
        // Each case has to log its own message, so the previous one is removed.
        log.Clear();
        Files::Write(file, bytes);
        EXPECT_THAT(Serializer(file).Deserialize(NotifyPlatform_Android()), testing::Optional(testing::IsEmpty()));
        EXPECT_TRUE(log.Has("is damaged"));
    }
}

}  // namespace
}  // namespace Golf::Services::Internal
