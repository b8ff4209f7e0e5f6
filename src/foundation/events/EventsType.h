#pragma once

namespace EventsCore {

// The ids of the event bus. An event carries nothing unless its comment names a payload.
enum class EventsType {
    MoveballToPreviousPosiotion,
    PickUpDoorKey,  // int
    ActivateShield,
    ActivateMagnet,
    ActivateStepBack,
    ActivateShieldEffect,
    DeactivateMagnet,
    DeactivateShield,
    StopLaser,
    ActivateDeactivateLaser,  // bool: on
    StartLaser,
    SetLineAngleAndLenght,  // float aim angle, float shot power
    OnLevelStart,           // LevelController
    OnHitUsed,              // int: hits left after the hit
    OnOutOfBounds,          // int: falls in this attempt
    OnCoinCollected,        // int: coins in this attempt
    OnCrystalHited,         // int: crystal hits in this attempt
    OnBorderCollide,        // int: always 1
    OnPowerUpUsed,          // int: the PowerUpID
    OnLevelComplete,
    LevelComplite,
    GiftCollision,
    SetGift,  // GiftInside
    GiftClaim,
    TutorialFirstLevelEtapOne,
    TutorialFirstLevelEtapTwo,
    TutorialFirstLevelEtapThree,
    TutorialBlurAllForPowerUp,
    OnStartHit,  // int: hits used so far
    OnNextLevel,
    OnDrown,  // int: drowns in this attempt
    OnStartShooting,
    OnFirstHit,
    OnHoleComplete,
    OnOpponentInHole,
    OnTimesUp,
};

}  // namespace EventsCore
