"""Loudness as broadcasters measure it: K-weighted, in 400 ms blocks, gated; and the peak between samples.

A sound is an array of samples, one column a channel. Results are LUFS and decibels of full scale.
"""

import numpy as np

BLOCK = 0.4  # seconds of a loudness block; each block starts a quarter of one after the last
ABSOLUTE_GATE = -70  # LUFS: blocks this quiet are silence
RELATIVE_GATE = -10  # LU below the ungated loudness: pauses do not count
OFFSET = -0.691  # the standard's correction, so that a 1 kHz sine at full scale reads -3 LUFS
OVERSAMPLING = 4
# The weighting's two filters, from which the standard's own coefficients at 48 kHz come.
SHELF_HERTZ, SHELF_QUALITY = 1681.974450955533, 0.7071752369554196
SHELF_GAIN, SHELF_BAND = 3.999843853973347, 0.4996667741545416
LOW_CUT_HERTZ, LOW_CUT_QUALITY = 38.13547087613982, 0.5003270373253953
EAR_WINDOW = 0.1  # seconds over which a short sound strikes the ear
LOW_DECAY = 0.5  # seconds for the weighting's low cut to ring out, so that a clip's end does not wrap into its start


def decibels(value):
    return 20 * np.log10(np.maximum(value, 1e-10))


def channels(sound):
    return sound.reshape(len(sound), -1)


def fast_length(samples):
    return 1 << int(np.ceil(np.log2(samples)))


def k_weighting(rate, length):
    """The standard's high shelf and low cut, for any rate, as gains at each frequency of a transform that long."""
    z = np.exp(-2j * np.pi * np.fft.rfftfreq(length))

    def response(numerator, denominator):
        return np.polyval(numerator[::-1], z) / np.polyval(denominator[::-1], z)

    k, q = np.tan(np.pi * SHELF_HERTZ / rate), SHELF_QUALITY
    high, band = 10 ** (SHELF_GAIN / 20), 10 ** (SHELF_GAIN / 20 * SHELF_BAND)
    shelf = response(
        [high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k],
        [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k],
    )
    k, q = np.tan(np.pi * LOW_CUT_HERTZ / rate), LOW_CUT_QUALITY
    return shelf * response([1, -2, 1], [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k])


def k_weighted(sound, rate, loops=False):
    """Through the weighting, in one transform. A loop wraps, as it plays; a clip is followed by silence."""
    sound = channels(sound)
    length = len(sound) if loops else fast_length(len(sound) + round(LOW_DECAY * rate))
    spectrum = np.fft.rfft(sound, length, axis=0) * k_weighting(rate, length)[:, None]
    return np.fft.irfft(spectrum, length, axis=0)[: len(sound)]


def block_powers(sound, rate, loops=False, seconds=BLOCK):
    """Mean square of each block, channels added; a clip shorter than a block is one block, silent after it."""
    energy = np.concatenate([[0], np.cumsum((k_weighted(sound, rate, loops) ** 2).sum(axis=1))])
    block = round(seconds * rate)
    if len(sound) <= block:
        return np.array([energy[-1] / block])
    starts = np.arange(0, len(sound) - block + 1, block // 4)
    return (energy[starts + block] - energy[starts]) / block


def lufs(power):
    return OFFSET + 10 * np.log10(np.maximum(power, 1e-20))


def integrated(sound, rate, loops=False):
    """The loudness of the whole: the mean of the blocks that pass both gates."""
    powers = block_powers(sound, rate, loops)
    audible = powers[lufs(powers) > ABSOLUTE_GATE]
    if len(audible) == 0:
        return -np.inf
    return lufs(audible[lufs(audible) > lufs(audible.mean()) + RELATIVE_GATE].mean())


def momentary(sound, rate, loops=False, seconds=BLOCK):
    """The loudest block: how loud a short effect strikes the ear."""
    return lufs(block_powers(sound, rate, loops, seconds).max())


def true_peak(sound):
    """The highest the wave goes between its samples too, as a converter draws it."""
    sound = channels(sound)
    length = fast_length(len(sound) + 64)
    spectrum = np.fft.rfft(sound, length, axis=0)
    return decibels(np.abs(np.fft.irfft(spectrum, OVERSAMPLING * length, axis=0)).max() * OVERSAMPLING)


# What a player hears, before the settings' own volumes: an effect at 0 dB in sounds.json strikes this loud, and
# its level there lowers it by as many real decibels. The tunes sit under the effects, so that play is heard over them.
EFFECT_LEVEL = -16
MUSIC_LEVEL = -24
FLOOR = 60  # dB: the game maps a definition's level linearly onto amplitude, from this far below zero
MONO_LOSS = -4.5  # dB: the mixer sets a one-channel clip in the middle of the two, each side this much down


def heard_gain(definition, channel_count):
    """How many decibels the game's mixer turns a clip down by, for its definition in sounds.json.

    The mapping is linear in amplitude, so −20 dB plays at two thirds, only 3.5 dB down; a definition that fades in
    rises to full volume whatever its level.
    """
    pan = MONO_LOSS if channel_count == 1 else 0.0
    if definition.get("InterpolateType", "None") != "None":
        return pan
    return pan + float(decibels(max(definition.get("volumeDecibels", 0) + FLOOR, 0) / FLOOR))


def level(sound, rate, definition):
    """What the balance is set by: a tune's or a loop's loudness as a whole, an effect's loudest moment."""
    loops = definition.get("loop", False)
    if loops or definition["soundGroup"] == "Music":
        return integrated(sound, rate, loops)
    return momentary(sound, rate, seconds=EAR_WINDOW)


def wanted_level(definition):
    """How loud the game should play a clip, in the terms of `level`."""
    if definition["soundGroup"] == "Music":
        return MUSIC_LEVEL
    return EFFECT_LEVEL + definition.get("volumeDecibels", 0)
