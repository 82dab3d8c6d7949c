"""The sounds of the working day. Those heard with every burger are the shortest and roundest."""

from .dsp import band, curve, fade, mix, noise, reverb, unit
from .objects import (bell, bubble, chime, coins, crackle, glass, horn, marimba, plastic, puff, run, rustle, tin, whistle,
                      whoosh, wood)


def _sizzle(seconds, seed):
    fat = band(0.12 * noise(seconds, seed) + crackle(seconds, 350, seed + 1), 1800, 7500)
    return unit(fade(fat * curve(seconds, [1, 0.7, 0.4, 0.2]), 0.015, seconds / 2))


def lay_bread():
    return reverb(mix((0, 1, bubble("G4", "C4", 0.14)), (0, 0.35, puff(400, 1800, 0.07))), 0.05)


def lay_extra():
    return reverb(mix((0, 0.8, bubble("C4", "G4", 0.08)), (0, 0.7, rustle(0.11, 7)), (0.04, 0.7, bubble("A4", "E5", 0.09))), 0.05)


def lay_side():
    """A paper cup set down, the ice shifting in it."""
    return reverb(mix((0, 1, wood("E4", 0.14)), (0, 0.3, puff(800, 3500, 0.04)), (0.04, 0.35, run(glass, "G6 C7 A6", 0.04, seconds=0.14))), 0.08)


def food_tab():
    return reverb(mix((0, 0.3, whoosh(1200, 3500, 0.06)), (0.015, 1, wood("E5", 0.14))), 0.05)


def item_back():
    return reverb(mix((0, 0.4, whoosh(2500, 600, 0.15)), (0, 0.6, whistle(["G5", "C5", "G4"], 0.15)), (0.12, 0.6, wood("G4"))), 0.06)


def tray_back():
    return reverb(mix((0, 0.3, whoosh(1800, 700, 0.12)), (0.08, 1, plastic("E4", 0.15)), (0.14, 0.6, plastic("G4")), (0.18, 0.3, plastic("A4"))))


def trash():
    lid = mix((0, 1, tin("G3")), (0.13, 0.45, tin("C4", 0.25)), (0.21, 0.25, tin("C4", 0.2)))
    return reverb(mix((0, 0.5, rustle(0.2, 9)), (0.03, 0.7, bubble(240, 110, 0.16)), (0.06, 1, lid)))


def patty_hits_grill():
    return mix((0, 0.6, bubble(330, 150, 0.1)), (0, 0.4, puff(500, 2500, 0.05)), (0.01, 1, _sizzle(0.9, 11)))


def patty_done():
    return reverb(mix((0, 1, bell("G6", 0.9)), (0, 0.25, chime("G5")), (0, 0.15, puff(2000, 7000, 0.015))))


def patty_burnt():
    beep = whistle(["A5", "A5", "G5"], 0.11, wobble=0.03, wobble_rate=45)
    return reverb(mix((0, 0.4, puff(300, 2000, 0.35)), (0, 0.4, _sizzle(0.6, 13)), (0, 1, beep), (0.14, 1, beep), (0.28, 1, whistle(["A5", "F5", "D5"], 0.24))))


def right_order():
    return reverb(mix((0, 1, run(chime, "E5 G5 C6", 0.06, seconds=0.5)), (0, 0.5, run(marimba, "C5 E5 G5", 0.06))))


def wrong_order():
    return reverb(mix((0, 1, horn(["Eb4", "Eb4", "D4"], 0.17)), (0.2, 1, horn(["C4", "B3", "B3", "G3"], 0.42))))


def cash_register():
    drawer = mix((0, 1, plastic("A4")), (0.045, 0.7, plastic("D5")), (0, 0.6, puff(1500, 6000, 0.09)))
    return reverb(mix((0, 0.6, drawer), (0.09, 0.8, bell("C7", 0.8)), (0.09, 0.5, bell("E6", 0.7)), (0.15, 0.5, coins(7, 0.32, 15))))


def restock_start():
    """A timer being wound. It also sounds under restock_ready(), so it has no tune of its own."""
    return reverb(mix((0, 0.4, whoosh(500, 1800, 0.25)), (0, 1, run(plastic, "C5 D5 E5 G5 A5 C6", 0.042, seconds=0.07))), 0.08)


def restock_ready():
    return reverb(mix((0, 0.8, run(marimba, "C5 D5 G5", 0.07)), (0.21, 1, run(chime, "D6 G6", 0.01, seconds=0.55))))


def closing_time():
    """The wall clock rattles its bells, then chimes the day out."""
    ring = run(bell, "E6 G6 " * 7, 0.042, seconds=0.3)
    return reverb(mix((0, 0.8, ring), (0.68, 1, run(chime, "G5 E5 C5", 0.2, seconds=1.3)), (1.08, 0.4, chime("C4", 1.3))), 0.2, 0.9)
