#include "battle/bot/BotBall.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace Golf::Battle {
namespace {

using BotBallTest = Testing::EngineTest;

constexpr int DRAWS = 2000;

// Recorded shots that began that far from the ball.
std::vector<BotMove> MovesAt(std::initializer_list<float> distances) {
    std::vector<BotMove> moves;
    for (const float distance : distances) moves.emplace_back().Distance = distance;
    return moves;
}

// The share of the draws that fell on each move.
std::vector<double> Shares(const std::vector<BotMove>& moves) {
    Random::Seed(7);
    std::vector<double> shares(moves.size());
    for (int draw = 0; draw < DRAWS; ++draw) shares[&BotBall::DrawByChance(moves) - moves.data()] += 1.0 / DRAWS;
    return shares;
}

TEST_F(BotBallTest, TheNearerAShotBeganTheLikelierItIsDrawn) {
    using testing::DoubleNear;
    // Chances of 20, 10 and 2.5.
    EXPECT_THAT(
        Shares(MovesAt({0, 0.1f, 0.4f})),
        testing::ElementsAre(DoubleNear(20 / 32.5, 0.03), DoubleNear(10 / 32.5, 0.03), DoubleNear(2.5 / 32.5, 0.03)));
}

// A ball whose position is no number is as far from every recorded shot, and the walk by chances finds none.
TEST_F(BotBallTest, ChancesThatChooseNoneLeaveEveryShotAsLikely) {
    constexpr float UNKNOWN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<double> shares = Shares(MovesAt({UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN}));
    EXPECT_THAT(shares, testing::Each(testing::DoubleNear(0.25, 0.04)));
}

}  // namespace
}  // namespace Golf::Battle
