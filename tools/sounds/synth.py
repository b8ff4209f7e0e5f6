"""Building blocks for sound effects. A sound is an array of samples; times are seconds and pitches hertz."""

import numpy as np

RATE = 44100
SILENCE = 1e-3  # of the peak: 60 dB down
FADE_IN = 0.001  # seconds: short, so that a knock keeps its edge
FADE_OUT = 0.02

dice = np.random.default_rng()


def reseed(name):
    """Makes a clip the same every time, whatever is added to the others."""
    dice.bit_generator.state = np.random.default_rng(list(name.encode())).bit_generator.state


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *points):
    """A line through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(points)), points)


def hertz(key):
    """Of a MIDI key: 60 is middle C."""
    return 440 * 2 ** ((key - 69) / 12)


def oscillate(pitch, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(phase * number) for number, level in enumerate(harmonics, 1))


def strike(sound, attack=0.002):
    """Rises quickly and dies away by its end."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * SILENCE ** (t / t[-1])


def swell(sound, peak_at=0.5):
    along = np.linspace(0, 1, len(sound)) ** (np.log(0.5) / np.log(peak_at))
    return sound * np.sin(np.pi * along) ** 2


def resonate(sound, centre, octaves):
    """Keeps a band of frequencies. The sound is treated as a loop, so a loop stays seamless."""
    pitches = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(sound) * np.exp(-((np.log2(pitches / centre) / octaves) ** 2)), len(sound))


def normalised(sound, peak=1.0):
    return sound * peak / np.abs(sound).max()


def noise(seconds, centre, octaves=1.0):
    return normalised(resonate(dice.standard_normal(round(seconds * RATE)), centre, octaves))


def mix(*layers):
    """Each layer is a sound, or (start, sound)."""
    placed = [(round(layer[0] * RATE), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def ring(pitch, seconds, modes):
    """A struck body: each mode is (ratio, level), and the higher ones die sooner."""
    audible = [(ratio, level) for ratio, level in modes if pitch * ratio < 16000]
    return mix(
        *[level * strike(np.sin(2 * np.pi * pitch * ratio * times(seconds / ratio**0.7))) for ratio, level in audible]
    )


def bell(key, seconds=0.7):
    return ring(hertz(key), seconds, [(1, 1), (2, 0.25), (3.01, 0.14), (5.4, 0.05)])


def marimba(key, seconds=0.45):
    return ring(hertz(key), seconds, [(1, 1), (4, 0.25), (9.2, 0.04)])


def knock(pitch, seconds=0.12):
    return mix(ring(pitch, seconds, [(1, 1), (1.72, 0.5), (2.9, 0.3)]), 0.45 * strike(noise(0.02, pitch * 3), 0.0005))


def chirp(start, end, seconds, harmonics=(1,)):
    return oscillate(np.geomspace(start, end, round(seconds * RATE)), harmonics)


def bubble(pitch, seconds=0.09):
    return strike(chirp(pitch, pitch * 2.1, seconds), 0.006)


def run(instrument, keys, gap):
    return mix(*[(index * gap, instrument(key)) for index, key in enumerate(keys)])


def scatter(count, seconds, make):
    """That many small sounds at random times, fading as they go."""
    return mix(*[(at, make() * (1 - 0.8 * at / seconds)) for at in dice.uniform(0, seconds, count)])


def whoosh(start, end, seconds):
    bands = np.geomspace(start, end, 5)
    return normalised(mix(*[(i * seconds / 8, swell(noise(seconds / 2, band, 0.7))) for i, band in enumerate(bands)]))


def in_room(sound, wet=0.2, seconds=0.7):
    echoes = strike(noise(seconds, 1800, 2.5), 0.015)
    length = len(sound) + len(echoes)
    tail = np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(echoes, length), length)
    return mix(normalised(sound), normalised(tail, wet))


def crowd(seconds, contour, formants, voices=26):
    """People holding one vowel, their pitch following `contour`."""

    def voice():
        length = seconds * dice.uniform(0.8, 1)
        waver = 1 + 0.015 * np.sin(2 * np.pi * dice.uniform(4, 7) * times(length))
        return swell(oscillate(dice.uniform(130, 300) * curve(length, *contour) * waver, 1 / np.arange(1, 15)), 0.35)

    throats = normalised(mix(*[(dice.uniform(0, 0.12), voice()) for _ in range(voices)]))
    return in_room(sum(level * resonate(throats, centre, 0.4) for centre, level in formants), 0.4)


def applause(seconds, claps):
    def clap():
        return strike(noise(0.05, dice.uniform(900, 2400), 0.7), 0.0005) * dice.uniform(0.3, 1)

    return swell(in_room(scatter(claps, seconds, clap), 0.3), 0.2)


def fold(sound, samples):
    """Makes a loop by laying what sounds beyond its end over its beginning."""
    loop = np.zeros((samples, *sound.shape[1:]))
    for start in range(0, len(sound), samples):
        piece = sound[start : start + samples]
        loop[: len(piece)] += piece
    return loop


def trimmed(sound):
    """Without the silence at its end, and faded at both ends so that it cannot click."""
    loudness = np.abs(sound.reshape(len(sound), -1)).max(axis=1)
    length = np.flatnonzero(loudness > 3 * SILENCE * loudness.max())[-1]
    t = np.arange(length) / RATE
    ramp = np.minimum(1, np.minimum(t / FADE_IN, t[::-1] / FADE_OUT))
    return (sound[:length].T * np.sin(np.pi / 2 * ramp) ** 2).T  # a curved fade has no corner to tick at
