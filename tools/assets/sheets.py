"""Makes a sprite sheet: trims and packs its frames, then writes an image and a description per resolution."""

import json
from dataclasses import dataclass

import numpy
from PIL import Image

from . import RESOURCES, AssetError
from .catalogue import RESOLUTIONS
from .packing import Rect, pack

FINEST = max(RESOLUTIONS.values())


@dataclass
class Frame:
    name: str
    symbol: str
    window: Rect  # the part of the untrimmed picture that is kept, in content units
    picture: Image.Image  # that part, at the finest resolution


def build(sheet, drawings):
    frames = _cut_frames(sheet, drawings)
    places, gap = _place(sheet, frames)
    folder = RESOURCES / sheet.folder
    folder.mkdir(parents=True, exist_ok=True)
    for suffix, scale in RESOLUTIONS.items():
        _compose(sheet, frames, places, gap, scale).save(folder / f"{sheet.stem}{suffix}.png", compress_level=9)
        records = [_record(sheet, frame, places[frame.name], drawings, scale) for frame in frames]
        (folder / f"{sheet.stem}{suffix}.json").write_text(_description(sheet, frames, records, scale))
    return f"{len(frames)} frames, {_fill(sheet, frames):.0%} full, gap {gap}"


def _cut_frames(sheet, drawings):
    names = drawings.frames_of(sheet.name)
    symbols = [f"{sheet.name}.{name}" for name in names]
    frames = []
    for name, symbol, picture in zip(names, symbols, drawings.render(symbols, FINEST)):
        if not picture.getchannel("A").getbbox():
            raise AssetError(f"{symbol} draws nothing")
        window = _window(sheet, name, picture)
        box = [edge * FINEST for edge in (window.x, window.y, window.right, window.bottom)]
        frames.append(Frame(name, symbol, window, picture.crop(box)))
    return frames


def _window(sheet, name, picture):
    pin = sheet.pinned.get(name)
    if not sheet.trimmed:
        whole = Rect(0, 0, picture.width // FINEST, picture.height // FINEST)
        if pin and tuple(pin[2:]) != whole[2:]:
            raise AssetError(f"{sheet.name}.{name} is {whole.width} x {whole.height} but is pinned at {pin}")
        return whole
    if pin:
        return Rect(*(pin[4:] or (0, 0)), *pin[2:4])
    left, top, right, bottom = picture.getchannel("A").getbbox()
    x, y = left // FINEST, top // FINEST
    return Rect(x, y, -(-right // FINEST) - x, -(-bottom // FINEST) - y)


def _place(sheet, frames):
    sizes = {frame.name: frame.window[2:] for frame in frames}
    undrawn = sorted(sheet.pinned.keys() - sizes.keys())
    if undrawn:
        raise AssetError(f"{sheet.name} pins frames that it lacks: {', '.join(undrawn)}")
    packed = pack(sheet.size, sizes, {name: Rect(*pin[:4]) for name, pin in sheet.pinned.items()})
    if not packed:
        raise AssetError(f"the frames of {sheet.name} do not fit: they cover {_fill(sheet, frames):.0%} of {sheet.size}")
    return packed


def _fill(sheet, frames):
    return sum(frame.window.width * frame.window.height for frame in frames) / (sheet.size[0] * sheet.size[1])


def _compose(sheet, frames, places, gap, scale):
    image = Image.new("RGBA", [side * scale for side in sheet.size])
    # Averaging whole pixels reads nothing beyond a frame's edge, which keeps tiles seamless.
    pictures = [(frame.picture.reduce(FINEST // scale), places[frame.name]) for frame in frames]
    # Edges are repeated into the gap first, so that filtering never picks up a neighbour.
    rim = gap * scale // 2
    for picture, place in pictures:
        extruded = numpy.pad(numpy.asarray(picture), ((rim, rim), (rim, rim), (0, 0)), mode="edge")
        image.paste(Image.fromarray(extruded), (place.x * scale - rim, place.y * scale - rim))
    for picture, place in pictures:
        image.paste(picture, (place.x * scale, place.y * scale))
    return image


def _record(sheet, frame, place, drawings, scale):
    record = {key: value * scale for key, value in place._asdict().items()}
    if sheet.trimmed:
        width, height = drawings.pixel_size(frame.symbol, scale)
        record.update(sourceX=frame.window.x * scale, sourceY=frame.window.y * scale,
                      sourceWidth=width, sourceHeight=height)
    return record


def _description(sheet, frames, records, scale):
    """JSON with one frame a line, so that a change of layout reads well in a diff."""
    rectangles = ",\n".join(f"      {json.dumps(record)}" for record in records)
    index = ",\n".join(f'    "{frame.name}": {position}' for position, frame in enumerate(frames, 1))
    return f"""{{
  "sheet": {{
    "frames": [
{rectangles}
    ],
    "sheetContentWidth": {sheet.size[0] * scale},
    "sheetContentHeight": {sheet.size[1] * scale}
  }},
  "frameIndex": {{
{index}
  }}
}}
"""
