/*
 * Hands out the random stream held in PerRun, seeded with the clock's milliseconds modulo 1000, so
 * 0 to 999.
 */
#include "foundation/utilities/RandomExtension.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"

namespace Utilites::RandomExtension {

RandomStream& Generator() {
    struct State {
        RandomStream stream{static_cast<std::uint64_t>(Clock::UnixMilliseconds() % 1000)};
    };
    return PerRun<State>().stream;
}

}  // namespace Utilites::RandomExtension
