"""The steps of tools/build_assets.py, and the few things they share."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "resources"


class AssetError(Exception):
    """A fault in the sources, worded for whoever has to mend it."""
