#include <gtest/gtest.h>

#include <latch>

#include "server/http/FairPool.h"

namespace Testing {
namespace {

constexpr int FLOOD_ITEMS = 100;

TEST(FairPoolTest, AClientWhoAsksForMuchWaitsBehindItself) {
    std::vector<std::string> order;  // Written by the pool's one thread only.
    std::latch busy(1);
    std::latch opened(1);
    std::latch done(1);
    {
        Server::FairPool pool(1);
        pool.Post("flooder", [&] {
            busy.count_down();
            opened.wait();
        });
        busy.wait();
        for (int i = 0; i < FLOOD_ITEMS; ++i)
            pool.Post("flooder", [&, i] { order.push_back("flood " + std::to_string(i)); });
        pool.Post("player", [&] { order.push_back("player 0"); });
        pool.Post("player", [&] { order.push_back("player 1"); });
        pool.Post("flooder", [&] { done.count_down(); });
        opened.count_down();
        done.wait();
    }
    ASSERT_EQ(order.size(), FLOOD_ITEMS + 2);
    EXPECT_EQ(order[0], "flood 0");
    EXPECT_EQ(order[1], "player 0");
    EXPECT_EQ(order[2], "flood 1");
    EXPECT_EQ(order[3], "player 1");
    EXPECT_EQ(order.back(), "flood " + std::to_string(FLOOD_ITEMS - 1));
}

TEST(FairPoolTest, StoppingFinishesTheWorkUnderWayAndDropsTheRest) {
    std::latch begun(1);
    std::atomic<int> finished = 0;
    const auto owned = std::make_shared<int>();
    Server::FairPool pool(1);
    pool.Post("a", [&] {
        begun.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
    });
    pool.Post("a", [&, owned] { ++finished; });
    begun.wait();
    pool.Stop();
    pool.Post("b", [&, owned] { ++finished; });

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(owned.use_count(), 1) << "dropped work still holds what it captured";
}

}  // namespace
}  // namespace Testing
