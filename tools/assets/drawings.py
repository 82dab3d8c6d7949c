"""Splices art/*.svg into one document, so that any family may use another's parts, and renders its symbols."""

import io
import math
import re
import subprocess
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from itertools import chain

from PIL import Image

from . import AssetError

SVG = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
INHERITED = 'font-family="Dosis" font-weight="800" stroke-linejoin="round" stroke-linecap="round"'
CANVAS_WIDTH = 1024  # content units
# Every filter and clip costs as much as the whole canvas, so many small canvases beat one large one.
BATCH_SIZE = 4
RENDERERS = 3

ElementTree.register_namespace("", SVG)


class Drawings:
    def __init__(self, folder):
        self._sizes = {}
        families = {path.name: _parse(path) for path in sorted(folder.glob("*.svg"))}
        _check_names(families)
        definitions = ElementTree.Element(f"{{{SVG}}}defs")
        for family in families.values():
            definitions.extend(family)
        for symbol in definitions.iter(f"{{{SVG}}}symbol"):
            if symbol.get("viewBox"):
                self._sizes[symbol.get("id")] = tuple(map(float, symbol.get("viewBox").split()[2:]))
        for use in definitions.iter(f"{{{SVG}}}use"):
            self._default_to_natural_size(use)
        self._definitions = ElementTree.tostring(definitions, encoding="unicode")

    def frames_of(self, sheet):
        """The names of a sheet's frames, in byte-wise order."""
        prefix = f"{sheet}."
        names = sorted(symbol[len(prefix):] for symbol in self._sizes if symbol.startswith(prefix))
        if not names:
            raise AssetError(f"no symbol is a frame of {sheet}")
        return names

    def pixel_size(self, symbol, scale=1):
        """A symbol's size, rounded to whole pixels at that scale."""
        return tuple(math.floor(side * scale + 0.5) for side in self._size(symbol))

    def render(self, symbols, scale):
        """One RGBA image per symbol, a whole number of content units in size."""
        batches = [symbols[start:start + BATCH_SIZE] for start in range(0, len(symbols), BATCH_SIZE)]
        with ThreadPoolExecutor(RENDERERS) as pool:
            return list(chain.from_iterable(pool.map(lambda batch: self._render_batch(batch, scale), batches)))

    def _render_batch(self, symbols, scale):
        boxes = self._lay_out(symbols)
        width, height = (max(box[side] for box in boxes) for side in (2, 3))
        uses = "".join(self._placed(symbol, box) for symbol, box in zip(symbols, boxes))
        canvas = _rasterise(f'<svg xmlns="{SVG}" width="{round(width * scale)}" height="{round(height * scale)}" '
                            f'viewBox="0 0 {width} {height}" {INHERITED}>{self._definitions}{uses}</svg>')
        return [canvas.crop([round(edge * scale) for edge in box]) for box in boxes]

    def _placed(self, symbol, box):
        # The renderer lets a symbol spill out of its viewBox, which would paint over its neighbours.
        left, top, right, bottom = box
        width, height = self._size(symbol)
        return (f'<clipPath id="cell.{symbol}"><path d="M{left} {top}H{right}V{bottom}H{left}z"/></clipPath>'
                f'<g clip-path="url(#cell.{symbol})">'
                f'<use href="#{symbol}" x="{left}" y="{top}" width="{width}" height="{height}"/></g>')

    def _size(self, symbol):
        if symbol not in self._sizes:
            raise AssetError(f"there is no symbol {symbol} with a viewBox")
        return self._sizes[symbol]

    def _default_to_natural_size(self, use):
        # Left alone, SVG would stretch the symbol over the whole viewport.
        size = self._sizes.get(_target(use))
        if size and use.get("width") is None:
            use.set("width", str(size[0]))
            use.set("height", str(size[1]))

    def _lay_out(self, symbols):
        boxes, x, y, bottom = [], 0, 0, 0
        for symbol in symbols:
            width, height = map(math.ceil, self._size(symbol))
            if x and x + width > CANVAS_WIDTH:
                x, y = 0, bottom + 2
            boxes.append((x, y, x + width, y + height))
            x, bottom = x + width + 2, max(bottom, y + height)
        return boxes


def _parse(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise AssetError(f"{path.name}: {error}") from error


def _target(use):
    return (use.get("href") or use.get(XLINK_HREF) or "").lstrip("#")


def _check_names(families):
    """Refuses what the renderer would pass over in silence: clashing ids or classes, and references to nothing."""
    owners = {}
    for file, family in families.items():
        ids = [f"#{element.get('id')}" for element in family.iter() if element.get("id")]
        rules = re.sub(r"/\*.*?\*/", "", "".join(style.text or "" for style in family.iter(f"{{{SVG}}}style")), flags=re.S)
        classes = set(re.findall(r"\.[A-Za-z][\w-]*", re.sub(r"\{.*?\}", " ", rules, flags=re.S)))
        for name in ids + sorted(classes):
            if name in owners:
                raise AssetError(f"{file}: {name} is already defined in {owners[name]}")
            owners[name] = file
    for file, family in families.items():
        targets = {_target(use) for use in family.iter(f"{{{SVG}}}use")}
        targets.update(re.findall(r"url\(#([^)]+)\)", ElementTree.tostring(family, encoding="unicode")))
        missing = sorted(target for target in targets if f"#{target}" not in owners)
        if missing:
            raise AssetError(f"{file}: nothing has the id {', '.join(missing)}")


def _rasterise(document):
    try:
        result = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=False)
    except FileNotFoundError as error:
        raise AssetError("rsvg-convert is missing: install the packages of tools/packages.txt") from error
    if result.returncode:
        raise AssetError(f"rsvg-convert: {result.stderr.decode().strip()}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")
