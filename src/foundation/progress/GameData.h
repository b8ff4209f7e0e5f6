#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/economy/Reward.h"

namespace Golf {

// The settings that can be tuned from afar. The defaults make the game work without any remote value.
//
// Each block names beside its defaults the range in which the game can still be played; a record outside it is
// refused whole. Values that only pace or weigh something, and those that nothing reads, work at any value.
struct GameData {
    // Any count works: one beyond every level means no interstitials at all.
    struct AdSetting {
        float PROBABILITY_ADMOB = 0.8f;
        float PROBABILITY_VANTAAD = 0.2f;
        int SHOW_AFTER_LEVEL = 7;  // no interstitial until the player has won this level
        int SHOW_PER_LEVELS = 1;   // level starts between two interstitials
        JSON_FIELDS(PROBABILITY_ADMOB, PROBABILITY_VANTAAD, SHOW_AFTER_LEVEL, SHOW_PER_LEVELS)
    };

    // Forces are the speeds that a shot gives, a second; radii are world units around the ball.
    struct Ball {
        // The ball never goes faster than 25: a full shot of four times that would leave all but the first quarter
        // of a drag at the top speed, with too little of it to grade the strength.
        static constexpr float MAX_FORCE = 100;
        // Half the height in view at the farthest zoom: a longer drag runs off the screen before full power, and a
        // wider touch circle takes every touch, so that the camera can no longer be turned.
        static constexpr float MAX_RADIUS = 4;

        float SHOOT_FORCE_MIN = 2;      // 0 to SHOOT_FORCE_MAX, or the power would not matter
        float SHOOT_FORCE_MAX = 20;     // above 0, to MAX_FORCE
        float SHOOT_RADIUS_MIN = 0.1f;  // the drag of zero power: above 0, below SHOOT_RADIUS_MAX
        float SHOOT_RADIUS_MAX = 1.2f;  // the drag of full power: to MAX_RADIUS
        float TOUCH_RADIUS = 0.5f;      // a touch within it starts an aim: above 0, to MAX_RADIUS
        JSON_FIELDS(SHOOT_FORCE_MIN, SHOOT_FORCE_MAX, SHOOT_RADIUS_MIN, SHOOT_RADIUS_MAX, TOUCH_RADIUS)
    };

    struct Balance {
        // Below zero too, since a level's score stops at zero; a thousand of the largest still fit its 32 bits.
        static constexpr int MAX_POINTS = 1'000'000;

        int POINTS_PICK_UP_COIN = 50;
        int POINTS_UNUSED_HIT = 100;
        int POINTS_HOLE_IN_ONE = 300;
        int POINTS_FIRST_FINISH = 250;
        JSON_FIELDS(POINTS_PICK_UP_COIN, POINTS_UNUSED_HIT, POINTS_HOLE_IN_ONE, POINTS_FIRST_FINISH)
    };

    // Nothing in the game reads these.
    struct Battle {
        std::string REGION;
        float REWARD_PERCENT = 0.901f;
        float BOT_TIMEOUT = 15;
        JSON_FIELDS(REGION, REWARD_PERCENT, BOT_TIMEOUT)
    };

    struct Rewards {
        static constexpr int WHEEL_SECTORS = 8;
        // The countdown to the next free spin shows hours, minutes and seconds, but no days.
        static constexpr int MAX_FREE_SPIN_TIME = 24 * 60 * 60;
        // A prize never takes from the player, and a thousand of the largest still fit the 32-bit wallet.
        static constexpr int MAX_PRIZE = 1'000'000;

        int FREE_SPIN_TIME = 3 * 60 * 60;  // seconds between free spins, 0 to MAX_FREE_SPIN_TIME
        // One to WHEEL_SECTORS prizes of a known kind, each with a weight of 0 or more.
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

    // Why the game could not be played with these settings, naming the field ("ball.SHOOT_FORCE_MAX: ..."); none
    // when it can.
    std::optional<std::string> FindFault() const;
    // The settings hold nothing that needs letting go.
    void Dispose() {}

private:
    static std::string DefaultStoreUrl();
};

}  // namespace Golf
