#!/usr/bin/python3 -B
"""Photographs the running game: docs/gallery/ has every screen, window and world, docs/pictures/ opens the README.

With names (`worlds`, `shot`...), makes only those.
"""

import subprocess
import sys

from PIL import Image

import showcase
from game import ROOT
from sheets import sheet
from tours import TOURS

GALLERY = ROOT / "docs/gallery"
PICTURES = ROOT / "docs/pictures"
QUALITY = 76
SHOT_SIZE = (306, 544)
SHOT_LOSS = 40  # gifsicle's measure; it keeps the film under 2 MB


def save_sheet(path, pictures):
    sheet(list(pictures)).save(path, quality=QUALITY, optimize=True, progressive=True)


def save_shot(path):
    frames = [frame.resize(SHOT_SIZE, Image.LANCZOS) for frame in showcase.shot()]
    # One palette for the whole film, so that what stands still does not flicker.
    palette = sheet([(None, frame) for frame in frames[::8]]).quantize(255, Image.MAXCOVERAGE, kmeans=2)
    first, *rest = [frame.quantize(palette=palette, dither=Image.NONE) for frame in frames]
    first.save(path, save_all=True, append_images=rest, duration=1000 // showcase.SHOT_RATE, loop=0)
    subprocess.run(["gifsicle", "--batch", "-O3", f"--lossy={SHOT_LOSS}", path], check=True)


def jobs():
    for tour in TOURS:
        yield GALLERY / f"{tour.__name__.replace('_', '-')}.jpg", lambda path, tour=tour: save_sheet(path, tour())
    for row in (showcase.play, showcase.menus):
        yield PICTURES / f"{row.__name__}.jpg", lambda path, row=row: save_sheet(path, ((None, p) for p in row()))
    yield PICTURES / "shot.gif", save_shot


def main(names):
    for path, make in jobs():
        if not names or path.stem in names:
            path.parent.mkdir(exist_ok=True)
            make(path)
            print(f"{path.relative_to(ROOT)}: {path.stat().st_size // 1000} kB")


if __name__ == "__main__":
    main(sys.argv[1:])
