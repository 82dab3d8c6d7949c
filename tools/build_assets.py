#!/usr/bin/python3
"""Turns the sources in art/ and sound/ into the files that ship in resources/ (see docs/assets.md)."""

import argparse
import sys
from pathlib import Path

from assets import AssetError


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", nargs="?", choices=["art", "sound"], help="what to build (default: both)")
    parser.add_argument("names", nargs="*", metavar="NAME",
                        help="sheets, images or sounds (default: all); for art, a pattern such as 'Themewall*' will do")
    parser.add_argument("--preview", type=Path, metavar="DIR",
                        help="write enlarged contact sheets of the art to DIR and leave resources/ alone")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    # Each half is imported on demand, so that neither needs the other's packages.
    if arguments.kind != "sound":
        from assets import art
        if arguments.preview:
            art.preview(arguments.names, arguments.preview)
        else:
            art.build(arguments.names)
    if arguments.kind != "art" and not arguments.preview:
        from assets import sound
        sound.build(arguments.names)


if __name__ == "__main__":
    try:
        main()
    except AssetError as error:
        sys.exit(f"build_assets: {error}")
