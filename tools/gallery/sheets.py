"""Lays pictures of the game side by side."""

from PIL import Image, ImageDraw, ImageFont

INK = "#1A1A3A"
GAP = 20
CORNER = 36
CAPTION = 44
FONT = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf"
SUPERSAMPLING = 4


def rounded_mask(size):
    mask = Image.new("L", (size[0] * SUPERSAMPLING, size[1] * SUPERSAMPLING))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, *mask.size), CORNER * SUPERSAMPLING, fill=255)
    return mask.reduce(SUPERSAMPLING)


def sheet(pictures, columns=4):
    """`pictures` are (caption or None, image) pairs of one size."""
    captions = any(caption for caption, _ in pictures)
    width, height = pictures[0][1].size
    cell = (width + GAP, height + GAP + (CAPTION if captions else 0))
    columns = min(columns, len(pictures))
    rows = -(-len(pictures) // columns)
    page = Image.new("RGB", (columns * cell[0] + GAP, rows * cell[1] + GAP), INK)
    mask = rounded_mask((width, height))
    font = ImageFont.truetype(FONT, 24)
    for index, (caption, picture) in enumerate(pictures):
        x, y = GAP + index % columns * cell[0], GAP + index // columns * cell[1]
        page.paste(picture, (x, y), mask)
        if captions:
            ImageDraw.Draw(page).text((x + width / 2, y + height + CAPTION * 0.6), caption, "white", font, anchor="mm")
    return page
