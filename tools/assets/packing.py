"""Places rectangles on a sheet of a given size, around those whose places are pinned ("maximal rectangles")."""

from itertools import product
from typing import NamedTuple


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def overlaps(self, other):
        return self.x < other.right and other.x < self.right and self.y < other.bottom and other.y < self.bottom

    def contains(self, other):
        return self.x <= other.x and self.y <= other.y and other.right <= self.right and other.bottom <= self.bottom


# No one heuristic wins on every tight sheet, so each pairing of an order and a fit is tried.
ORDERS = (lambda w, h: (h, w), lambda w, h: (w * h, h), lambda w, h: (w, h), lambda w, h: (max(w, h), min(w, h)))
FITS = (lambda space, w, h: (space.y, space.x),
        lambda space, w, h: (space.x, space.y),
        lambda space, w, h: sorted((space.width - w, space.height - h)),
        lambda space, w, h: space.width * space.height)
GAPS = (2, 1, 0)


def pack(sheet_size, sizes, pinned):
    """Returns (name -> Rect, the gap kept between them), with the widest gap that works; None if nothing does."""
    for gap, order, fit in product(GAPS, ORDERS, FITS):
        places = _try_packing(sheet_size, sizes, pinned, gap, order, fit)
        if places is not None:
            return places, gap
    return None


def _try_packing(sheet_size, sizes, pinned, gap, order, fit):
    # Every rectangle carries the gap on its right and below; the sheet grows by as much, as its edge needs none.
    spaces = [Rect(0, 0, sheet_size[0] + gap, sheet_size[1] + gap)]
    places = dict(pinned)
    for rect in pinned.values():
        spaces = _subtract(spaces, Rect(rect.x, rect.y, rect.width + gap, rect.height + gap))
    for name in sorted(sizes.keys() - pinned.keys(), key=lambda name: (order(*sizes[name]), name), reverse=True):
        width, height = (side + gap for side in sizes[name])
        roomy = [space for space in spaces if space.width >= width and space.height >= height]
        if not roomy:
            return None
        best = min(roomy, key=lambda space: fit(space, width, height))
        places[name] = Rect(best.x, best.y, *sizes[name])
        spaces = _subtract(spaces, Rect(best.x, best.y, width, height))
    return places


def _subtract(spaces, taken):
    untouched = [space for space in spaces if not space.overlaps(taken)]
    pieces = set()
    for space in spaces:
        if space.overlaps(taken):
            pieces.update((Rect(space.x, space.y, taken.x - space.x, space.height),
                           Rect(taken.right, space.y, space.right - taken.right, space.height),
                           Rect(space.x, space.y, space.width, taken.y - space.y),
                           Rect(space.x, taken.bottom, space.width, space.bottom - taken.bottom)))
    pieces = sorted(piece for piece in pieces if piece.width > 0 and piece.height > 0)
    return untouched + [piece for piece in pieces
                        if not any(other is not piece and other.contains(piece) for other in untouched + pieces)]
