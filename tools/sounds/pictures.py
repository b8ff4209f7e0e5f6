#!/usr/bin/python3 -B
"""Draws each clip's waveform over its spectrogram, several clips to a PNG sheet: all, or the ids given.

    pictures.py build/sounds [id or WAVE file...]

Time runs across and pitch up, on an octave scale from 40 Hz to 18 kHz; brightness is level, over 70 dB. A sheet
shows at a glance what the numbers only hint at: a click is a bright vertical line, a hum a level one. Each loop has a
second panel of its seam, its last seconds and then its first, joined at the red line, as a player hears it come round.
"""

import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from measure import ASSETS, decoded, definitions

WIDTH, WAVE_HEIGHT, SPECTRUM_HEIGHT, LABEL = 900, 70, 150, 18
PER_SHEET = 8
FRAME = 2048
RANGE = 70  # dB from white to black
LOWEST, HIGHEST = 40, 18000
FONT = "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf"
SEAM_SECONDS = 3  # of each side of a loop's seam


def spectrogram(mono, rate):
    hop = max(1, (len(mono) - FRAME) // WIDTH)
    padded = np.pad(mono, (FRAME // 2, FRAME + hop * WIDTH))
    frames = np.stack([padded[i * hop : i * hop + FRAME] for i in range(WIDTH)]) * np.hanning(FRAME)
    power = 10 * np.log10(np.abs(np.fft.rfft(frames, axis=1)) ** 2 + 1e-12)
    rows = np.geomspace(HIGHEST, LOWEST, SPECTRUM_HEIGHT) / rate * FRAME
    picture = np.stack([np.interp(rows, np.arange(power.shape[1]), column) for column in power], axis=1)
    return np.clip((picture - picture.max() + RANGE) / RANGE, 0, 1)


def waveform(samples):
    """The span of the samples under each column, against full scale."""
    mono = samples.mean(axis=1)
    edges = np.linspace(0, len(mono), WIDTH + 1).astype(int)
    picture = Image.new("RGB", (WIDTH, WAVE_HEIGHT), (20, 24, 32))
    draw = ImageDraw.Draw(picture)
    middle = WAVE_HEIGHT / 2
    draw.line([(0, middle), (WIDTH, middle)], fill=(60, 64, 80))
    for x, (start, end) in enumerate(zip(edges, edges[1:])):
        piece = mono[start : max(end, start + 1)]
        draw.line([(x, middle - piece.max() * middle), (x, middle - piece.min() * middle)], fill=(120, 220, 160))
    return picture


def panel(name, samples, rate, title):
    level = spectrogram(samples.mean(axis=1), rate)
    colours = np.stack([level**1.5, level**0.8 * 0.9, 0.3 + 0.7 * level**0.5 - 0.3 * level], axis=2)
    picture = Image.new("RGB", (WIDTH, LABEL + WAVE_HEIGHT + SPECTRUM_HEIGHT), (0, 0, 0))
    picture.paste(waveform(samples), (0, LABEL))
    picture.paste(Image.fromarray((colours * 255).astype(np.uint8)), (0, LABEL + WAVE_HEIGHT))
    text = f"{Path(name).stem}   {title}   peak {np.abs(samples).max():.2f}"
    ImageDraw.Draw(picture).text((4, 1), text, fill=(230, 230, 230), font=ImageFont.truetype(FONT, 13))
    return picture


def panels(name, loops):
    samples, rate = decoded(Path(name) if name.endswith(".wav") else ASSETS / "sounds" / f"{name}.ogg")
    yield panel(name, samples, rate, f"{len(samples) / rate:.2f} s")
    if loops:
        side = min(round(SEAM_SECONDS * rate), len(samples) // 2)
        picture = panel(name, np.concatenate([samples[-side:], samples[:side]]), rate, "seam")
        ImageDraw.Draw(picture).line([(WIDTH // 2, LABEL), (WIDTH // 2, picture.height)], fill=(255, 60, 60))
        yield picture


def main(folder, wanted):
    loops = {entry["enumConstant"]: entry.get("loop", False) for entry in definitions()}
    names = wanted or sorted(loops)
    folder.mkdir(parents=True, exist_ok=True)
    drawn = [picture for name in names for picture in panels(name, loops.get(name, False))]
    for number, first in enumerate(range(0, len(drawn), PER_SHEET)):
        sheet = Image.new("RGB", (WIDTH, sum(p.height + 4 for p in drawn[first : first + PER_SHEET])), (255, 255, 255))
        for index, picture in enumerate(drawn[first : first + PER_SHEET]):
            sheet.paste(picture, (0, index * (picture.height + 4)))
        sheet.save(folder / f"sounds-{number + 1}.png")
        print(folder / f"sounds-{number + 1}.png")


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2:])
