/*
 * Turns an authored template into what a queued notification needs: a delivery time on the wall
 * clock, a line for the log, and text with its emoji codes replaced. NotificationsManager asks for
 * the time when it queues the template, while EncodeEmoji runs later, as NotifyPlatform_Android
 * schedules the notification. Nothing here changes the template.
 */
#include "services/notifications/NotificationData.h"

#include <charconv>

#include "engine/draw2d/Utf8.h"

namespace Golf::Services::Internal {
namespace {

std::string Counted(int count, std::string_view unit) {
    return count < 1 ? "" : fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

std::string TwoDigits(int count, std::string_view unit) {
    return fmt::format("{:02} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

LocalTime NotificationData::GetDeliveryTime() const {
    using namespace std::chrono;
    const LocalTime now = LocalNow();
    const seconds time = hours(Hours) + minutes(Minutes) + seconds(Seconds);
    switch (deliveryType) {
        case DeliveryType::TimeSpan: return now + days(Days) + time;
        // Counts from the last local midnight: at 20:00 with Days 1 and Hours 18 it gives 18:00
        // tomorrow. Negative Days count as today.
        case DeliveryType::SpecificTime: return floor<days>(now) + days(std::max(Days, 0)) + time;
    }
    return now;
}

std::string NotificationData::ToString() const {
    const char* joiner = deliveryType != DeliveryType::TimeSpan ? "in" : (Days > 0 ? "and" : "after");
    return fmt::format("Notification {} (id={}, title={}, time={} {} {} {} {})", nameID, Id, Title,
                       Days > 0 ? "after " + Counted(Days, "day") : "", joiner, Counted(Hours, "hour"),
                       TwoDigits(Minutes, "minute"), TwoDigits(Seconds, "second"));
}

std::string NotificationData::EncodeEmoji(std::string_view text) {
    constexpr std::string_view MARK = "U+";
    std::string encoded;
    while (!text.empty()) {
        if (text.starts_with(MARK)) {
            std::uint32_t code = 0;
            // Takes as many hex digits as follow, so a digit right behind a code joins it. On
            // failure the loop copies one byte and looks again from the next.
            const auto [end, error] = std::from_chars(text.begin() + MARK.size(), text.end(), code, 16);
            if (error == std::errc() && Engine::Utf8::Append(encoded, code)) {
                text = {end, text.end()};
                continue;
            }
        }
        encoded += text.front();
        text.remove_prefix(1);
    }
    return encoded;
}

}  // namespace Golf::Services::Internal
