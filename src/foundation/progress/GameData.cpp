/*
 * Checks the tunable settings against their playable ranges and supplies the default store link.
 * FindFault puts each rule to a FaultFinder in turn and returns the text of the first broken one,
 * or none. Later rules still run after a failure but cannot replace that text, so the order of the
 * checks decides which field is named.
 */
#include "foundation/progress/GameData.h"

#include "engine/storage/AppSettings.h"

namespace Golf {

namespace {

// Keeps the first rule that the settings break.
class FaultFinder {
public:
    // A force of 120 gives "ball.SHOOT_FORCE_MAX: 120 is not above 0 and at most 100".
    template <class T>
    void Need(bool holds, std::string_view field, T value, std::string_view rule) {
        if (!holds && !fault) fault = fmt::format("{}: {} is not {}", field, value, rule);
    }
    // Both ends are allowed. A NaN is refused, since its comparisons are false.
    template <class T>
    void NeedWithin(std::string_view field, T value, T least, T most) {
        Need(least <= value && value <= most, field, value, fmt::format("from {} to {}", least, most));
    }
    // Zero itself is refused, while `most` is allowed.
    template <class T>
    void NeedAboveZeroTo(std::string_view field, T value, T most) {
        Need(0 < value && value <= most, field, value, fmt::format("above 0 and at most {}", most));
    }

    std::optional<std::string> fault;
};

}  // namespace

std::optional<std::string> GameData::FindFault() const {
    FaultFinder check;
    const Ball& aim = ball;
    check.NeedAboveZeroTo("ball.SHOOT_FORCE_MAX", aim.SHOOT_FORCE_MAX, Ball::MAX_FORCE);
    // Measured against the maximum of the same record: if that is 20, a minimum of 20 passes and
    // 21 does not.
    check.NeedWithin("ball.SHOOT_FORCE_MIN", aim.SHOOT_FORCE_MIN, 0.f, aim.SHOOT_FORCE_MAX);
    check.NeedAboveZeroTo("ball.SHOOT_RADIUS_MAX", aim.SHOOT_RADIUS_MAX, Ball::MAX_RADIUS);
    // Strict at both ends, unlike the force: with SHOOT_RADIUS_MAX at 1.2, a minimum of 1.2 is
    // refused.
    check.Need(0 < aim.SHOOT_RADIUS_MIN && aim.SHOOT_RADIUS_MIN < aim.SHOOT_RADIUS_MAX, "ball.SHOOT_RADIUS_MIN",
               aim.SHOOT_RADIUS_MIN, "above 0 and below SHOOT_RADIUS_MAX");
    check.NeedAboveZeroTo("ball.TOUCH_RADIUS", aim.TOUCH_RADIUS, Ball::MAX_RADIUS);

    constexpr int POINTS = Balance::MAX_POINTS;
    check.NeedWithin("balance.POINTS_PICK_UP_COIN", balance.POINTS_PICK_UP_COIN, -POINTS, POINTS);
    check.NeedWithin("balance.POINTS_UNUSED_HIT", balance.POINTS_UNUSED_HIT, -POINTS, POINTS);
    check.NeedWithin("balance.POINTS_HOLE_IN_ONE", balance.POINTS_HOLE_IN_ONE, -POINTS, POINTS);

    check.NeedWithin("rewards.FREE_SPIN_TIME", rewards.FREE_SPIN_TIME, 0, Rewards::MAX_FREE_SPIN_TIME);
    const std::vector<Reward>& prizes = rewards.FREE_SPIN_REWARDS;
    check.Need(!prizes.empty() && prizes.size() <= Rewards::WHEEL_SECTORS, "rewards.FREE_SPIN_REWARDS", prizes.size(),
               fmt::format("a count of prizes from 1 to {}", Rewards::WHEEL_SECTORS));
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Counts from 0, so the value of the third prize is named
        // "rewards.FREE_SPIN_REWARDS.2.Value".
        const std::string prize = fmt::format("rewards.FREE_SPIN_REWARDS.{}.", i);
        // Compared as numbers from the first enumerator to the last. A kind added after GiftSmall
        // is refused until this bound is moved.
        check.NeedWithin(prize + "Type", static_cast<int>(prizes[i].Type), static_cast<int>(RewardType::Random),
                         static_cast<int>(RewardType::GiftSmall));
        check.NeedWithin(prize + "Value", prizes[i].Value, 0, Rewards::MAX_PRIZE);
        // A weight of 0 must pass: the default GiftSmall prize has it.
        check.Need(prizes[i].Probability >= 0, prize + "Probability", prizes[i].Probability, "0 or more");
    }
    return check.fault;
}

// Runs as the default initializer of storeUrl, so default-constructing a GameData reads the
// application settings.
std::string GameData::DefaultStoreUrl() {
    std::string url;
    AppSettings::ReadSection("links", [&](const Json& links) { FromJson(links["storeUrl"], url); });
    return url;
}

}  // namespace Golf
