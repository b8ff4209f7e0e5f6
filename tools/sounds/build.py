#!/usr/bin/python3
"""Makes assets/sounds/<id>.ogg from the recipes in effects.py and the scores in scores/: all, or the ids given.

Every clip leaves here equally loud; assets/data/sounds.json balances them against each other.
"""

import json
import subprocess
import sys
from pathlib import Path

import numpy as np

from effects import EFFECTS, LOOPS
from score import Score
from synth import RATE, fold, reseed, trimmed

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
# Decibels below full scale. The ceiling leaves room for the encoder's overshoot and for sounds that overlap.
CEILING = -5
EFFECT_LOUDNESS = -16
MUSIC_LOUDNESS = -21
LOUDNESS_WINDOW = RATE // 5


def render(name, loops):
    reseed(name)
    if name in LOOPS:
        return LOOPS[name]()
    if name in EFFECTS:
        return trimmed(EFFECTS[name]())
    score = Score(HERE / "scores" / f"{name}.txt")
    return fold(score.render(), score.samples) if loops else trimmed(score.render())


def levelled(sound, loudness):
    """Brings the loudest fifth of a second to that level, unless a peak would pass the ceiling."""
    energy = np.cumsum(np.pad((sound.reshape(len(sound), -1) ** 2).mean(axis=1), LOUDNESS_WINDOW))
    loudest = np.sqrt((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW)
    return sound * min(10 ** (loudness / 20) / loudest, 10 ** (CEILING / 20) / np.abs(sound).max())


def encode(sound, path):
    layout = ["--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}"]
    subprocess.run(
        ["oggenc", "--quiet", "--quality=3", "--serial=1", *layout, "-o", path, "-"],
        check=True,
        input=np.round(sound * 32767).astype("<i2").tobytes(),
    )


def main(wanted):
    for entry in json.loads((ASSETS / "data" / "sounds.json").read_text())["allSounds"]:
        name = entry["enumConstant"]
        if wanted and name not in wanted:
            continue
        loudness = MUSIC_LOUDNESS if entry["soundGroup"] == "Music" else EFFECT_LOUDNESS
        sound = levelled(render(name, entry.get("loop", False)), loudness)
        encode(sound, ASSETS / "sounds" / f"{name}.ogg")
        print(f"{name:20} {len(sound) / RATE:5.1f} s, peak {20 * np.log10(np.abs(sound).max()):5.1f} dB")


if __name__ == "__main__":
    main(sys.argv[1:])
