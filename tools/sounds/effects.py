"""The recipe of every synthesised clip, by sound id. The pitched ones are in C major, like the menu's tune."""

import numpy as np

from synth import (
    RATE,
    applause,
    bell,
    bubble,
    chirp,
    crowd,
    curve,
    dice,
    fold,
    in_room,
    knock,
    marimba,
    mix,
    noise,
    oscillate,
    ring,
    run,
    scatter,
    strike,
    swell,
    times,
    whoosh,
)

OO = [(330, 1), (800, 0.45)]
OH = [(480, 1), (900, 0.7)]
AH = [(750, 1), (1250, 0.9), (2700, 0.5)]
AMBIENCE_SECONDS = 24  # long enough that the calls in it are not heard to come round again
HUM_SECONDS = 2  # whole hertz then fit the loop exactly


def sparkle(count, seconds):
    return 0.3 * scatter(count, seconds, lambda: bell(dice.choice([96, 98, 100, 103, 105]), 0.3))


def bubbles(count, seconds):
    return scatter(count, seconds, lambda: bubble(dice.uniform(350, 1100)))


def shards():
    return scatter(22, 0.35, lambda: ring(dice.uniform(1900, 5200), 0.3, [(1, 0.4), (2.32, 0.2)]))


def hum(pitch, harmonics, pulses):
    t = times(HUM_SECONDS)
    tone = sum(oscillate(np.full(len(t), pitch + beat), harmonics) for beat in (0, 1))
    return (tone + oscillate(np.full(len(t), pitch * 2))) * (1 + 0.3 * np.sin(2 * np.pi * pulses * t))


def ambience(wind_pitch, wind, calls, call):
    """A breeze under the calls of what lives there. The gusts rise and fall a whole number of times in a loop."""
    along = times(AMBIENCE_SECONDS) / AMBIENCE_SECONDS
    gusts = 1 + 0.4 * np.sin(2 * np.pi * 3 * along) + 0.25 * np.sin(2 * np.pi * 7 * along + 1)
    life = in_room(mix(*[(at, call()) for at in dice.uniform(0, AMBIENCE_SECONDS, calls)]), 0.3)
    return fold(mix(wind * noise(AMBIENCE_SECONDS, wind_pitch, 0.8) * gusts, life), AMBIENCE_SECONDS * RATE)


def songbird():
    pitch = dice.uniform(2400, 3600)
    return run(lambda _: swell(chirp(pitch, pitch * dice.uniform(0.75, 1.35), 0.08)), range(dice.integers(2, 6)), 0.11)


def cricket():
    return run(lambda _: swell(chirp(4300, 4200, 0.03)), range(8), 0.045)


def hawk():
    return swell(oscillate(curve(0.9, 1900, 2500, 2300, 1800), (1, 0.3)) * (1 + 0.5 * noise(0.9, 70)), 0.25)


EFFECTS = {
    # The ball
    "hitBall": lambda: in_room(
        mix(
            ring(1150, 0.22, [(1, 1), (1.72, 0.45), (2.9, 0.25)]),
            0.2 * strike(noise(0.015, 3400), 0.0005),
            0.9 * strike(chirp(300, 160, 0.16), 0.004),
        ),
        0.08,
        0.3,
    ),
    "boundsHit": lambda: in_room(knock(520, 0.13), 0.06, 0.3),
    "dropBall": lambda: mix(knock(430), (0.17, 0.5 * knock(450)), (0.28, 0.25 * knock(470)), (0.35, 0.1 * knock(480))),
    "ballInHole": lambda: in_room(
        mix(
            knock(900, 0.06) * 0.5,
            (0.07, knock(390, 0.25)),
            (0.19, 0.6 * knock(520, 0.16)),
            (0.27, 0.4 * knock(610)),
            (0.32, 0.25 * knock(660)),
            (0.07, bubble(190, 0.2)),
        ),
        0.1,
    ),
    "outOfBounds": lambda: mix(swell(chirp(1100, 260, 0.55, (1, 0.12)), 0.2), (0.5, 0.8 * marimba(48))),
    "golfCourseLayout": lambda: mix(0.35 * whoosh(1400, 400, 0.22), (0.16, knock(260, 0.2))),
    # Surfaces and obstacles
    # Sand hisses dry and high, grain on grain; water sloshes low, with bubbles rising through it.
    "SandSlide": lambda: mix(
        swell(noise(0.55, 3800, 0.8), 0.15), scatter(110, 0.45, lambda: 0.6 * strike(noise(0.006, 5200, 0.6)))
    ),
    "WaterSlide": lambda: mix(
        swell(noise(0.5, 900, 0.9) * (1 + 0.6 * np.sin(2 * np.pi * 7 * times(0.5))), 0.12), 0.7 * bubbles(14, 0.42)
    ),
    "WaterDrown": lambda: in_room(
        mix(bubble(170, 0.22), 0.5 * strike(noise(0.5, 1700, 1.5), 0.02), (0.15, 0.45 * bubbles(10, 0.7))), 0.12
    ),
    "crystalColide": lambda: in_room(mix(strike(noise(0.15, 4200, 1.2)), 0.7 * knock(300), shards())),
    "Teleport": lambda: in_room(
        mix(
            swell(
                oscillate(curve(0.45, 260, 520, 1500) * (1 + 0.12 * np.sin(2 * np.pi * 24 * times(0.45))), (1, 0.2)),
                0.6,
            ),
            (0.3, sparkle(6, 0.25)),
        ),
        0.3,
    ),
    "TeleportCant": lambda: run(
        lambda pitch: strike(chirp(pitch, pitch * 0.7, 0.3, (1, 0.4, 0.3)), 0.01), [420, 300], 0.13
    ),
    "DoorHit": lambda: in_room(mix(knock(170, 0.28), (0.04, 0.25 * ring(1250, 0.15, [(1, 1), (1.47, 0.7)]))), 0.1),
    "DoorOpens": lambda: in_room(
        mix(
            knock(1400, 0.05),
            (0.08, knock(700)),
            (0.12, 0.6 * swell(noise(0.6, 220))),
            (0.15, 0.5 * run(bell, [72, 76, 79, 84], 0.1)),
            (0.7, knock(150, 0.25)),
        )
    ),
    # Pick-ups and power-ups
    "pickUpCoins": lambda: in_room(mix(0.7 * bell(83, 0.25), (0.06, bell(88, 0.55))), 0.12),
    "coin": lambda: in_room(mix(bell(96, 0.3), (0.05, 0.5 * bell(100, 0.35))), 0.12),
    "KeyPickUp": lambda: in_room(mix(run(bell, [79, 86, 91], 0.07), 0.35 * strike(shards()))),
    "pickUpGift": lambda: in_room(mix(run(marimba, [60, 64, 67, 72, 76, 79], 0.06), (0.25, sparkle(7, 0.4)))),
    "openGift": lambda: in_room(
        mix(
            bubble(260),
            0.5 * strike(noise(0.12, 2500)),
            (0.08, 0.6 * run(bell, [84, 88, 91, 96], 0.05)),
            (0.2, sparkle(10, 0.6)),
        )
    ),
    "activateShield": lambda: in_room(
        mix(*[swell(chirp(pitch / 2, pitch, 0.45), 0.7) / 3 for pitch in (523, 659, 784)], (0.36, bell(84))), 0.3
    ),
    "stepBack": lambda: mix(run(marimba, [60, 67, 72, 79], 0.07)[::-1], (0.62, bubble(420))),
    "laserShot": lambda: in_room(strike(chirp(2400, 380, 0.28, (1, 0.3, 0.15))), 0.15),
    # The gallery
    "commentCloseToHole": lambda: crowd(1.1, (0.95, 1.05, 1.3), OO),
    "commentOhh": lambda: crowd(1.3, (1.25, 1.1, 0.8), OH),
    "commentInHoleBad": lambda: applause(1.5, 45),
    "commentInHoleGood": lambda: mix(applause(2.0, 190), 0.25 * crowd(1.1, (1.1, 1.35, 1.25), AH)),
    "commentHoleInOne": lambda: mix(
        applause(2.8, 420),
        0.7 * crowd(1.9, (1.2, 1.6, 1.55, 1.3), AH),
        (0.5, 0.15 * swell(oscillate(curve(0.5, 1700, 2700, 2600, 2000)))),
    ),
    # The interface
    "buttonClick": lambda: mix(bubble(520, 0.08), 0.3 * knock(1300, 0.03)),
    "tabClick": lambda: knock(820, 0.07),
    "buttonPlay": lambda: in_room(run(marimba, [72, 79, 84], 0.06), 0.12),
    "levelSelect": lambda: in_room(mix(bubble(390), (0.05, run(marimba, [76, 81], 0.08))), 0.12),
    "windowOpen": lambda: mix(0.5 * whoosh(500, 2400, 0.2), (0.1, bubble(330, 0.14))),
    "screenSlide": lambda: whoosh(1900, 600, 0.3),
    "cantDo": lambda: run(lambda key: mix(marimba(key, 0.22), 0.5 * marimba(key + 13, 0.15)), [55, 51], 0.11),
    "addStar": lambda: in_room(mix(0.6 * knock(330), run(bell, [79, 84, 91], 0.03), sparkle(5, 0.3))),
    "rewardAdded": lambda: in_room(scatter(8, 0.35, lambda: bell(dice.choice([88, 91, 93, 96]), 0.3)), 0.12),
    "TimerTick": lambda: mix(knock(1500, 0.05), 0.6 * marimba(81, 0.14)),
}

LOOPS = {
    "whenMagnetActive": lambda: hum(131, (1, 0.5, 0.3, 0.1), 5),
    "laserActive": lambda: hum(392, (1, 0.15, 0.2), 11),
    "Back": lambda: ambience(380, 0.2, 18, songbird),
    "BackWorld2": lambda: ambience(520, 0.25, 14, cricket),
    "BackWorld3": lambda: ambience(300, 0.35, 4, hawk),
}
