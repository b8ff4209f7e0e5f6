#include "services/notifications/LocalTime.h"

#include <fmt/chrono.h>

#include <ctime>

namespace Golf::Services::Internal {
namespace {

using namespace std::chrono;

seconds ZoneOffsetAt(Ticks sinceUnixEpoch) {
    const std::time_t moment = floor<seconds>(sinceUnixEpoch).count();
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return seconds(calendar.tm_gmtoff);
}

}  // namespace

LocalTime LocalNow() {
    return FromUnixMilliseconds(Engine::Clock::UnixMilliseconds());
}

LocalTime FromUnixMilliseconds(std::int64_t count) {
    return LocalTime(milliseconds(count) + ZoneOffsetAt(milliseconds(count)));
}

std::int64_t ToUnixMilliseconds(LocalTime time) {
    // The offset belongs to the moment that is being looked for, so a first guess finds it.
    const Ticks guess = time.time_since_epoch() - ZoneOffsetAt(time.time_since_epoch());
    return floor<milliseconds>(time.time_since_epoch() - ZoneOffsetAt(guess)).count();
}

std::string ToText(LocalTime time) {
    return fmt::format("{:%F %T}", fmt::gmtime(floor<seconds>(time.time_since_epoch()).count()));
}

}  // namespace Golf::Services::Internal
