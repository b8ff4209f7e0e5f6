/*
 * Numbers the sounds from zero without gaps, so that an id cast to an integer is the index of its
 * definition in the holder's list.
 */
#pragma once

namespace SoundsConstant {

// Every sound and music track. An id's name is also the name of its clip in assets/sounds.
enum class SoundIds {
    coin,
    crystalColide,
    boundsHit,
    openGift,
    dropBall,
    hitBall,
    golfCourseLayout,
    holeInOne,
    levelCompleted,
    addStar,
    outOfBounds,
    whenMagnetActive,
    laserShot,
    activateShield,
    stepBack,
    ballInHole,
    laserActive,
    levelFailed,
    rewardAdded,
    buttonClick,
    buttonPlay,
    windowOpen,
    pickUpGift,
    pickUpCoins,
    tabClick,
    screenSlide,
    commentCloseToHole,
    commentHoleInOne,
    commentInHoleBad,
    commentInHoleGood,
    cantDo,
    levelSelect,
    Back,
    MainMenu,
    commentOhh,
    QuestMode,
    QuestModeEnd,
    BattleMode,
    Teleport,
    TeleportCant,
    WaterSlide,
    WaterDrown,
    QuestModeWorld2,
    BackWorld2,
    DoorHit,
    DoorOpens,
    KeyPickUp,
    SandSlide,
    QuestModeWorld3,
    BackWorld3,
    TimerTick,
};

// Counted from the last id: TimerTick is 50, which gives 51. An id added after TimerTick has to
// take its place here, or the count falls short.
inline constexpr int SOUND_COUNT = static_cast<int>(SoundIds::TimerTick) + 1;

}  // namespace SoundsConstant

using SoundsConstant::SoundIds;
