/*
 * Writes the queue to a file as packed bytes and reads it back. The layout has no field names: a
 * version, a count, then the fields of each notification, so Serialize and ReadQueue must keep the
 * same order and number widths. Numbers go lowest byte first, and a text follows its length.
 * Reader throws on bytes it cannot accept, and Deserialize turns that into an empty queue.
 */
#include "services/notifications/Serializer.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "foundation/Namespaces.h"

namespace Golf::Services::Internal {
namespace {

using namespace std::chrono;

constexpr std::uint8_t VERSION = 0;
constexpr LocalTime YEAR_ONE = local_days(year(1) / January / 1);
// Times are stored as ticks since the start of year one; the first tick of year 10000 is already
// out of range.
constexpr Ticks LATEST = local_days(year(10000) / January / 1) - YEAR_ONE;
constexpr unsigned GROUP_BITS = 7;
constexpr unsigned MORE_GROUPS = 1 << GROUP_BITS;

struct Writer {
    std::string bytes;

    template <class T>
    void Number(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(value >> (8 * i));
    }
    void Optional(std::optional<std::int32_t> value) {
        Number<std::uint8_t>(value.has_value());
        if (value) Number(*value);
    }
    // The length goes in groups of seven bits, lowest first, with 128 added while more follow: 300
    // becomes 172 and 2, and Reader::Text gets it back as 44 + 2 * 128.
    void Text(const std::string& text) {
        std::size_t length = text.size();
        for (; length >= MORE_GROUPS; length >>= GROUP_BITS) Number<std::uint8_t>(length | MORE_GROUPS);
        Number<std::uint8_t>(length);
        bytes += text;
    }
};

// Throws std::runtime_error for bytes that are no queue.
struct Reader {
    std::string_view rest;

    std::string_view Take(std::size_t count) {
        // Checked first, as substr past the end throws std::out_of_range, which is no
        // std::runtime_error and would slip past Deserialize.
        if (count > rest.size()) throw std::runtime_error("it ends early");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    template <class T>
    T Number() {
        const std::string_view bytes = Take(sizeof(T));
        std::uint64_t value = 0;
        // Goes through uint8_t so that a byte above 127 does not fill the upper bits with ones.
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{std::uint8_t(bytes[i])} << (8 * i);
        return static_cast<T>(value);
    }
    std::optional<std::int32_t> Optional() {
        return Number<std::uint8_t>() ? std::optional(Number<std::int32_t>()) : std::nullopt;
    }
    std::string Text() {
        std::size_t length = 0;
        // Five groups at most, at shifts 0 to 28.
        for (unsigned shift = 0; shift < 32; shift += GROUP_BITS) {
            const std::size_t group = Number<std::uint8_t>();
            length |= (group % MORE_GROUPS) << shift;
            if (group < MORE_GROUPS) return std::string(Take(length));
        }
        throw std::runtime_error("a text's length has no end");
    }
    LocalTime Time() {
        const Ticks ticks(Number<std::int64_t>());
        if (ticks < Ticks::zero() || ticks >= LATEST) throw std::runtime_error("a time is off the calendar");
        return YEAR_ONE + ticks;
    }
};

Notifications ReadQueue(Reader reader, const INotifyPlatform& platform) {
    reader.Number<std::uint8_t>();  // there has only ever been one version
    const auto count = reader.Number<std::int32_t>();
    if (count < 0) throw std::runtime_error("its count is negative");

    Notifications notifications;
    // Grows one at a time, so a count too large for the file ends in Take's error and not in a
    // huge allocation.
    while (std::ssize(notifications) < count) {
        // Made by the platform, so that its ScheduleNotification accepts the class.
        INotification& notification = *notifications.emplace_back(platform.CreateNotification());
        notification.Id = reader.Optional();
        notification.Title = reader.Text();
        notification.Body = reader.Text();
        // Read even where the platform ignores subtitles, or the fields behind it would be taken
        // from the wrong place.
        notification.SetSubtitle(reader.Text());
        notification.Group = reader.Text();
        notification.BadgeNumber = reader.Optional();
        notification.DeliveryTime = reader.Time();
    }
    return notifications;
}

}  // namespace

void Serializer::Serialize(const Notifications& notifications) const {
    Writer writer;
    writer.Number(VERSION);
    writer.Number(static_cast<std::int32_t>(notifications.size()));
    for (const NotificationPtr& notification : notifications) {
        writer.Optional(notification->Id);
        writer.Text(notification->Title);
        writer.Text(notification->Body);
        writer.Text(notification->Subtitle());
        writer.Text(notification->Group);
        writer.Optional(notification->BadgeNumber);
        writer.Number((notification->DeliveryTime - YEAR_ONE).count());
    }
    Files::Write(filename, writer.bytes);
}

// No file gives nullopt, a damaged one an empty list. An error midway also drops the notifications
// already read.
std::optional<Notifications> Serializer::Deserialize(const INotifyPlatform& platform) const {
    const auto bytes = Files::Read(filename);
    if (!bytes) return std::nullopt;
    try {
        return ReadQueue({*bytes}, platform);
    } catch (const std::runtime_error& error) {
        Log::Error("[Notification] {} is damaged and is read as empty: {}", filename.string(), error.what());
        return Notifications();
    }
}

}  // namespace Golf::Services::Internal
