"""Lays pictures out side by side, with their names and sizes, for a person to look over."""

from PIL import Image, ImageDraw

SCALE = 4
PAGE_WIDTH, PAGE_HEIGHT = 2000, 1500
MARGIN, CAPTION_HEIGHT, LETTER_WIDTH = 10, 14, 6
PAPER, BACKING, INK = "#5d6b78", "#93a3b1", "white"


def pages(pictures):
    """Pages showing `pictures`, a map from name to an image rendered at SCALE."""
    rows = _rows(pictures)
    while rows:
        count = 1
        while count < len(rows) and sum(map(_row_height, rows[:count + 1])) <= PAGE_HEIGHT:
            count += 1
        yield _draw(rows[:count])
        rows = rows[count:]


def _rows(pictures):
    rows, x = [], PAGE_WIDTH
    for name, picture in pictures.items():
        caption = f"{name} {picture.width // SCALE}x{picture.height // SCALE}"
        width = max(picture.width, len(caption) * LETTER_WIDTH) + MARGIN
        if x + width > PAGE_WIDTH:
            rows.append([])
            x = MARGIN
        rows[-1].append((x, caption, picture))
        x += width
    return rows


def _row_height(row):
    return max(picture.height for _, _, picture in row) + CAPTION_HEIGHT + MARGIN


def _draw(rows):
    width = max(PAGE_WIDTH, *(x + picture.width + MARGIN for row in rows for x, _, picture in row))
    page = Image.new("RGBA", (width, sum(map(_row_height, rows)) + MARGIN), PAPER)
    pen, y = ImageDraw.Draw(page), MARGIN
    for row in rows:
        for x, caption, picture in row:
            top = y + CAPTION_HEIGHT
            pen.text((x, y), caption, INK)
            pen.rectangle((x, top, x + picture.width - 1, top + picture.height - 1), BACKING)
            page.alpha_composite(picture, (x, top))
        y += _row_height(row)
    return page
