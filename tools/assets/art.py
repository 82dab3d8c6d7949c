"""Builds, or previews, the sheets and single images of the catalogue."""

from . import RESOURCES, ROOT, catalogue, contact_sheet, sheets
from .drawings import Drawings

SOURCES = ROOT / "art"


def build(names):
    drawings = Drawings(SOURCES)
    for entry in _entries(names):
        make = sheets.build if isinstance(entry, catalogue.Sheet) else _build_image
        print(f"{entry.name}: {make(entry, drawings)}")


def preview(names, folder):
    """A sheet of several frames gets pages of its own; lone pictures share theirs."""
    drawings = Drawings(SOURCES)
    groups = {}
    for entry in _entries(names):
        if isinstance(entry, catalogue.Sheet):
            symbols = [f"{entry.name}.{frame}" for frame in drawings.frames_of(entry.name)]
        else:
            symbols = [f"file.{entry.name}"]
        groups.setdefault(entry.name if len(symbols) > 1 else "singles", []).extend(symbols)
    folder.mkdir(parents=True, exist_ok=True)
    for title, symbols in groups.items():
        pictures = dict(zip((symbol.partition(".")[2] for symbol in symbols), drawings.render(symbols, contact_sheet.SCALE)))
        for number, page in enumerate(contact_sheet.pages(pictures), 1):
            path = folder / f"{title}-{number}.png"
            page.save(path, compress_level=1)
            print(path)


def _entries(names):
    return catalogue.select(catalogue.load(SOURCES / "sheets"), names)


def _build_image(image, drawings):
    path = RESOURCES / image.path
    path.parent.mkdir(parents=True, exist_ok=True)
    for suffix, scale in image.resolutions.items():
        [picture] = drawings.render([f"file.{image.name}"], scale)
        picture = picture.convert("RGB") if image.opaque else picture
        picture.save(path.with_stem(path.stem + suffix), compress_level=9)
    return image.path
