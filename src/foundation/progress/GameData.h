#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/economy/Reward.h"

namespace Golf {

// The settings that can be tuned from afar. The defaults make the game work without any remote value.
struct GameData {
    struct AdSetting {
        float PROBABILITY_ADMOB = 0.8f;
        float PROBABILITY_VANTAAD = 0.2f;
        int SHOW_AFTER_LEVEL = 7;  // no interstitial until the player has won this level
        int SHOW_PER_LEVELS = 1;   // level starts between two interstitials
        JSON_FIELDS(PROBABILITY_ADMOB, PROBABILITY_VANTAAD, SHOW_AFTER_LEVEL, SHOW_PER_LEVELS)
    };

    // Radii are world units around the ball.
    struct Ball {
        float SHOOT_FORCE_MIN = 2;
        float SHOOT_FORCE_MAX = 20;
        float SHOOT_RADIUS_MIN = 0.1f;  // the drag of zero power
        float SHOOT_RADIUS_MAX = 1.2f;  // the drag of full power
        float TOUCH_RADIUS = 0.5f;      // a touch within it starts an aim
        JSON_FIELDS(SHOOT_FORCE_MIN, SHOOT_FORCE_MAX, SHOOT_RADIUS_MIN, SHOOT_RADIUS_MAX, TOUCH_RADIUS)
    };

    struct Balance {
        int POINTS_PICK_UP_COIN = 50;
        int POINTS_UNUSED_HIT = 100;
        int POINTS_HOLE_IN_ONE = 300;
        int POINTS_FIRST_FINISH = 250;
        JSON_FIELDS(POINTS_PICK_UP_COIN, POINTS_UNUSED_HIT, POINTS_HOLE_IN_ONE, POINTS_FIRST_FINISH)
    };

    struct Battle {
        std::string REGION;
        float REWARD_PERCENT = 0.901f;
        float BOT_TIMEOUT = 15;
        JSON_FIELDS(REGION, REWARD_PERCENT, BOT_TIMEOUT)
    };

    struct Rewards {
        static constexpr int WHEEL_SECTORS = 8;

        int FREE_SPIN_TIME = 3 * 60 * 60;  // seconds between free spins
        std::vector<Reward> FREE_SPIN_REWARDS = {
            {RewardType::Energy, 1, 0.2f}, {RewardType::PowerUpStepBack, 3, 0.1f}, {RewardType::Coins, 50, 0.05f},
            {RewardType::Energy, 5, 0.1f}, {RewardType::PowerUpShield, 1, 0.08f},  {RewardType::Coins, 5, 0.2f},
            {RewardType::GiftSmall, 1, 0}, {RewardType::PowerUpMagnet, 2, 0.07f},
        };
        JSON_FIELDS(FREE_SPIN_TIME, FREE_SPIN_REWARDS)
    };

    struct Security {
        int HARD_LOCK_CHINA = 0;  // 1 covers the home scene with the update window
        JSON_FIELDS(HARD_LOCK_CHINA)
    };

    int version = 0;
    std::string storeUrl = DefaultStoreUrl();
    AdSetting adSetting;
    Ball ball;
    Balance balance;
    Battle battle;
    Rewards rewards;
    Security security;
    JSON_FIELDS(version, storeUrl, adSetting, ball, balance, battle, rewards, security)

    // Why the game could not be played with these settings; none when it can.
    std::optional<std::string> FindFault() const;
    // The settings hold nothing that needs letting go.
    void Dispose() {}

private:
    static std::string DefaultStoreUrl();
};

}  // namespace Golf
