#!/usr/bin/python3 -B
"""Measures the finished clips in assets/sounds and prints them as a Markdown table: all, or the ids given. With
`--check`, prints only what falls short and fails if anything does.

Nobody hears a clip being made, so each is judged by numbers: how loud it is, whether it clips, clicks or drifts off
zero, whether a loop's end runs into its start unheard, and which other clip sounds most like it. Levels are
decibels of full scale; loudness is LUFS, gated and K-weighted as broadcasters measure it.
"""

import json
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from loudness import decibels, heard_gain, integrated, level, momentary, true_peak, wanted_level

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
CLICK_WINDOW = 0.01  # seconds around a sample against which its jump is judged
CLICK_RATIO = 12  # a jump this many times its surroundings' is heard as a click
CLICK_FLOOR = -50  # dB: a jump below this is not heard at all
EDGE = 0.002  # seconds at each end that must be faded
SEAM = 0.5  # seconds either side of a loop's seam whose levels are compared
BANDS = np.geomspace(60, 16000, 41)  # for comparing two clips' sounds
# What a clip must meet. A knock may fall a little short of its level, held back by the ceiling.
NEAR_SAME = 0.9
LEVEL_TOLERANCE = 3
HIGHEST_TRUE_PEAK = -0.5
HIGHEST_DC = -60
LOUDEST_END = -40  # dB under the peak, in the last milliseconds of a clip that does not loop
SHORTEST_TUNE = 45


def decoded(path):
    """Samples of an Ogg or a WAVE file as floats of full scale, one column a channel, and the rate."""
    if path.suffix == ".wav":
        with wave.open(str(path)) as reader:
            frames = np.frombuffer(reader.readframes(reader.getnframes()), "<i2")
            return frames.reshape(-1, reader.getnchannels()) / 32768, reader.getframerate()
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["oggdec", "--quiet", "-o", file.name, str(path)], check=True)
        return decoded(Path(file.name))


def definitions():
    return json.loads((ASSETS / "data" / "sounds.json").read_text())["allSounds"]


def clicks(samples, rate):
    """Where a jump stands out from the 10 ms both before and after it: an edge, not an instrument's attack."""
    jumps = np.abs(np.diff(samples, 2, axis=0)).max(axis=1)
    width = round(CLICK_WINDOW * rate)
    sums = np.concatenate([[0], np.cumsum(jumps)])
    at = np.arange(len(jumps))
    before = (sums[at] - sums[np.maximum(at - width, 0)]) / width
    after = (sums[np.minimum(at + width + 1, len(jumps))] - sums[at + 1]) / width
    heard = (jumps > CLICK_RATIO * np.maximum(before, after)) & (jumps > 10 ** (CLICK_FLOOR / 20))
    return np.flatnonzero(heard) + 1


def envelope_edges(samples, rate, peak):
    """How loud the first and the last few milliseconds are, against the peak: both must be far down."""
    edge = round(EDGE * rate)
    return decibels(np.abs(samples[:edge]).max() / peak), decibels(np.abs(samples[-edge:]).max() / peak)


def seam(samples, rate):
    """Of a loop: clicks where it starts again, and how much louder its start is than its end."""
    width = round(SEAM * rate)
    joined = np.concatenate([samples[-width:], samples[:width]])
    heard = [at for at in clicks(joined, rate) if abs(at - width) < 4]
    level = lambda part: decibels(np.sqrt((part**2).mean()))
    return len(heard), level(samples[:width]) - level(samples[-width:])


def timbre(samples, rate):
    """The clip's average sound and its shape in time, for finding two that are near the same."""
    mono = samples.mean(axis=1)
    frame = 1024
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(mono, (0, frame)), frame)[::frame // 2] * np.hanning(frame)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    which = np.digitize(np.fft.rfftfreq(frame, 1 / rate), BANDS)
    bands = np.stack([power[:, which == band].sum(axis=1) for band in range(1, len(BANDS))], axis=1)
    spectrum = 10 * np.log10(bands.mean(axis=0) + 1e-12)
    shape = np.interp(np.linspace(0, 1, 32), np.linspace(0, 1, len(bands)), np.sqrt(bands.sum(axis=1)))
    return spectrum - spectrum.mean(), shape / max(shape.max(), 1e-12), len(mono) / rate


def likeness(one, other):
    """1 for the same sound; near-same clips come above 0.9."""
    (spectrum, shape, seconds), (spectrum2, shape2, seconds2) = one, other
    colour = np.dot(spectrum, spectrum2) / np.sqrt(np.dot(spectrum, spectrum) * np.dot(spectrum2, spectrum2))
    time = 1 - np.abs(shape - shape2).mean()
    return colour * time * min(seconds, seconds2) / max(seconds, seconds2)


def measure(definition):
    """Everything the table shows of one clip, with its samples for comparing it to the others."""
    samples, rate = decoded(ASSETS / "sounds" / f"{definition['enumConstant']}.ogg")
    loops = definition.get("loop", False)
    peak = np.abs(samples).max()
    start, end = envelope_edges(samples, rate, peak)
    heard = level(samples, rate, definition) + heard_gain(definition, samples.shape[1])
    return {
        "seconds": len(samples) / rate,
        "channels": samples.shape[1],
        "peak": decibels(peak),
        "true peak": true_peak(samples),
        "rms": decibels(np.sqrt((samples**2).mean())),
        "lufs": integrated(samples, rate, loops),
        "momentary": momentary(samples, rate, loops),
        "heard": heard,
        "wanted": wanted_level(definition),
        "dc": decibels(np.abs(samples.mean(axis=0)).max()),
        "clicks": len(clicks(samples, rate)),
        "edges": seam(samples, rate) if loops else (start, end),
        "timbre": timbre(samples, rate),
    }


COLUMNS = "id | group | s | ch | peak | true peak | RMS | LUFS | M max | heard / wanted | DC | clicks | ends | nearest"


def row(name, definition, m, nearest):
    if definition.get("loop"):
        edges = f"loop: {m['edges'][0]} clicks, {m['edges'][1]:+.1f} dB"
    else:
        edges = f"{m['edges'][0]:.0f} / {m['edges'][1]:.0f}"
    return (
        f"| {name} | {definition['soundGroup']} | {m['seconds']:.2f} | {m['channels']} | {m['peak']:.1f} | "
        f"{m['true peak']:.1f} | {m['rms']:.1f} | {m['lufs']:.1f} | {m['momentary']:.1f} | "
        f"{m['heard']:.1f} / {m['wanted']:.0f} | {m['dc']:.0f} | {m['clicks']} | {edges} | {nearest} |"
    )


def shortcomings(name, definition, m, closest, likeness_to_it):
    loops = definition.get("loop", False)
    if abs(m["heard"] - m["wanted"]) > LEVEL_TOLERANCE:
        yield f"plays at {m['heard']:.1f} LUFS instead of {m['wanted']:.0f}"
    if m["true peak"] > HIGHEST_TRUE_PEAK:
        yield f"peaks at {m['true peak']:.1f} dB"
    if m["dc"] > HIGHEST_DC:
        yield f"is {m['dc']:.0f} dB off zero"
    if m["clicks"]:
        yield f"clicks {m['clicks']} times"
    if loops and m["edges"][0]:
        yield f"clicks {m['edges'][0]} times at its seam"
    if not loops and m["edges"][1] > LOUDEST_END:
        yield f"ends at {m['edges'][1]:.0f} dB, unfaded"
    if loops and definition["soundGroup"] == "Music" and m["seconds"] < SHORTEST_TUNE:
        yield f"is a tune of only {m['seconds']:.0f} s"
    if likeness_to_it > NEAR_SAME:
        yield f"sounds nearly the same as {closest}"


def main(arguments):
    checking = "--check" in arguments
    wanted = [argument for argument in arguments if argument != "--check"]
    found = {entry["enumConstant"]: (entry, measure(entry)) for entry in definitions()}

    def kind(name):  # a tune is compared with the other tunes, an effect with the other effects
        return found[name][0]["soundGroup"] == "Music"

    if not checking:
        print(f"| {COLUMNS} |")
        print("|" + "---|" * len(COLUMNS.split("|")))
    failed = False
    for name, (entry, m) in found.items():
        if wanted and name not in wanted:
            continue
        scores = {other: likeness(m["timbre"], found[other][1]["timbre"]) for other in found if other != name}
        closest = max((other for other in scores if kind(other) == kind(name)), key=scores.get)
        if not checking:
            print(row(name, entry, m, f"{closest} {scores[closest]:.2f}"))
        for shortcoming in shortcomings(name, entry, m, closest, scores[closest]):
            print(f"{name} {shortcoming}", file=sys.stderr if not checking else sys.stdout)
            failed = True
    sys.exit(1 if failed and checking else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
