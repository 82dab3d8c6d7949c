"""Reads art/sheets/*.json, which says what is made from the drawings and where it goes."""

import json
from dataclasses import dataclass, field
from fnmatch import fnmatchcase

from . import AssetError

# File-name suffix -> pixels per content unit.
RESOLUTIONS = {"": 1, "-ipad": 2, "-ipadhd": 4}


@dataclass
class Sheet:
    """A sprite sheet. Its frames are the symbols "<name>.<frame>"."""

    name: str
    folder: str  # below resources/
    size: list  # content width and height
    trimmed: bool = False
    pinned: dict = field(default_factory=dict)  # frame -> [x, y, width, height] and, if trimmed, sourceX, sourceY
    stem: str = ""  # the files' name, where it is not "<name>-sheet"

    def __post_init__(self):
        self.stem = self.stem or f"{self.name}-sheet"


@dataclass
class SingleImage:
    """An image that is loaded by its file name. It shows the symbol "file.<name>"."""

    name: str
    path: str  # below resources/
    resolutions: dict = field(default_factory=RESOLUTIONS.copy)
    opaque: bool = False  # written without an alpha channel


def load(folder):
    """Every sheet and single image, by name."""
    entries = {}
    for path in sorted(folder.glob("*.json")):
        try:
            content = json.loads(path.read_text())
            found = [kind(name, **fields)
                     for section, kind in (("sheets", Sheet), ("images", SingleImage))
                     for name, fields in content.get(section, {}).items()]
        except (ValueError, TypeError) as error:
            raise AssetError(f"{path.name}: {error}") from error
        for entry in found:
            if entries.setdefault(entry.name, entry) is not entry:
                raise AssetError(f"{path.name}: {entry.name} is already in the catalogue")
    return entries


def select(entries, patterns):
    """The entries whose names match any of the patterns; all of them when there is no pattern."""
    for pattern in patterns:
        if not any(fnmatchcase(name, pattern) for name in entries):
            raise AssetError(f"nothing in the catalogue is called {pattern}")
    return [entry for name, entry in entries.items()
            if not patterns or any(fnmatchcase(name, pattern) for pattern in patterns)]
