#include <gtest/gtest.h>

#include "server/common/SlidingWindow.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

TEST(SlidingWindowTest, EachKeyMayDoSoMuchInAnyWindow) {
    std::chrono::milliseconds now{1'000'000};
    Server::SlidingWindow window({2, 60s}, [&] { return now; });

    EXPECT_TRUE(window.Take("ann"));
    now += 30s;
    EXPECT_TRUE(window.Take("ann"));
    now += 29s;
    EXPECT_FALSE(window.Take("ann"));
    EXPECT_TRUE(window.Take("bob"));
    now += 1s;  // The first has left the window; the refusal never counted.
    EXPECT_TRUE(window.Take("ann"));
    EXPECT_FALSE(window.Take("ann"));

    window.GiveBack("ann");
    EXPECT_TRUE(window.Take("ann"));
    window.GiveBack("nobody");
    now += 10min;  // Long quiet keys are forgotten, and start afresh.
    EXPECT_TRUE(window.Take("ann"));
    EXPECT_TRUE(window.Take("ann"));
    EXPECT_FALSE(window.Take("ann"));
}

}  // namespace
}  // namespace Testing
