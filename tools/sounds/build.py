#!/usr/bin/python3
"""Makes assets/sounds/<id>.ogg from the recipes in effects.py and the scores in scores/: all, or the ids given.

Each clip leaves here as loud as the game should play it: the balance is set in loudness.py and by each sound's level
in assets/data/sounds.json, whose decibels the game itself applies only in part.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

from effects import EFFECTS, LOOPS
from score import Score
from loudness import heard_gain, level, wanted_level
from measure import ASSETS, definitions
from synth import RATE, fold, reseed, trimmed

HERE = Path(__file__).resolve().parent
# Decibels of full scale. One clip stays this far under in the mix, leaving room for sounds that overlap; a clip that
# the mixer turns down may go higher in its file, up to the room that the encoder's overshoot needs.
MIX_CEILING = -5
FILE_CEILING = -1
# A knock's first milliseconds may be held down this much to let its body be heard; more would flatten it.
MOST_LIMITING = 6
# Vorbis quality. A short loop comes round every few seconds, and at the usual quality the encoder's edge at its
# seam would tick each time; the better quality costs a few kilobytes.
QUALITY = 3
SHORT_LOOP_QUALITY = 7
SHORT_LOOP = 5  # seconds
LIMITER_WINDOW = 0.005  # seconds: the limiter looks this far ahead and lets go as quickly, within a knock


def render(name, loops):
    reseed(name)
    if name in LOOPS:
        return LOOPS[name]()
    if name in EFFECTS:
        return trimmed(EFFECTS[name]())
    score = Score(HERE / "scores" / f"{name}.txt")
    return fold(score.render(), score.samples) if loops else trimmed(score.render())


def running_max(values, width):
    """The greatest of each `width` values in a row, by windows that double."""
    span = 1
    while span < width:
        step = min(span, width - span)
        values = np.maximum(values[:-step], values[step:])
        span += step
    return values


def limited(sound, ceiling, loops):
    """Turns the peaks down to the ceiling, the gain gliding around each so that the wave keeps its shape."""
    width = round(LIMITER_WINDOW * RATE) | 1
    peaks = np.abs(sound.reshape(len(sound), -1)).max(axis=1)
    padded = np.pad(peaks, width, mode="wrap" if loops else "constant")
    nearby = running_max(padded, 2 * width + 1)
    gain = np.minimum(1, ceiling / np.maximum(nearby, 1e-9))
    # Each gain is an average over no wider than the stretch whose peak it answers, so no peak passes the ceiling.
    smooth = np.convolve(np.pad(gain, width, mode="wrap" if loops else "edge"), np.ones(width) / width, "same")
    return (sound.T * smooth[width : -width][: len(sound)]).T


def levelled(sound, definition):
    """Brings a clip to the level that the game should play it at, as far as the ceiling allows."""
    loops = definition.get("loop", False)
    played = heard_gain(definition, 1 if sound.ndim == 1 else sound.shape[1])
    gain = 10 ** ((wanted_level(definition) - played - level(sound, RATE, definition)) / 20)
    ceiling = 10 ** (min(FILE_CEILING, MIX_CEILING - played) / 20)
    sound = sound * min(gain, ceiling * 10 ** (MOST_LIMITING / 20) / np.abs(sound).max())
    return limited(sound, ceiling, loops) if np.abs(sound).max() > ceiling else sound


def encode(sound, path, loops):
    layout = ["--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}"]
    quality = SHORT_LOOP_QUALITY if loops and len(sound) < SHORT_LOOP * RATE else QUALITY
    subprocess.run(
        ["oggenc", "--quiet", f"--quality={quality}", "--serial=1", *layout, "-o", path, "-"],
        check=True,
        input=np.round(sound * 32767).astype("<i2").tobytes(),
    )


def main(wanted):
    for entry in definitions():
        name = entry["enumConstant"]
        if wanted and name not in wanted:
            continue
        sound = levelled(render(name, entry.get("loop", False)), entry)
        encode(sound, ASSETS / "sounds" / f"{name}.ogg", entry.get("loop", False))
        print(f"{name:20} {len(sound) / RATE:5.1f} s, peak {20 * np.log10(np.abs(sound).max()):5.1f} dB")


if __name__ == "__main__":
    main(sys.argv[1:])
