"""The sounds of buttons, shops and results. Like the music, they are in C major."""

from . import score
from .dsp import mix, reverb
from .objects import bell, bubble, chime, coins, glass, marimba, plastic, puff, run, rustle, sparkle, whistle, whoosh, wood


def button():
    return reverb(mix((0, 1, bubble("C5", "G5")), (0, 0.3, wood("G6", 0.03))), 0.06)


def soft_button():
    return reverb(mix((0, 1, marimba("E5", 0.2)), (0, 0.3, wood("C6", 0.03))), 0.06)


def arrow():
    return reverb(mix((0, 1, wood("A5", 0.13)), (0, 0.2, puff(2000, 6000, 0.02))), 0.06)


def switch():
    return reverb(mix((0, 0.7, plastic("G5", 0.05)), (0.055, 1, wood("C6", 0.12))), 0.06)


def button_in():
    return reverb(mix((0, 0.8, bubble("G4", "C5")), (0.07, 1, marimba("G5"))))


def button_out():
    return reverb(mix((0, 0.8, bubble("C6", "G5")), (0.07, 1, marimba("C5"))))


def turn_page():
    return reverb(mix((0, 0.4, whoosh(900, 4000, 0.09)), (0.04, 1, marimba("D5", 0.2))), 0.08)


def play():
    """The opening of the day's tune, and the counter bell."""
    return reverb(mix((0, 1, run(marimba, "G4 A4 C5 E5", 0.07)), (0.3, 0.6, bell("C6")), (0.3, 0.5, marimba("G5"))))


def popup():
    return reverb(mix((0, 0.3, whoosh(400, 2500, 0.12)), (0.04, 1, bubble("C4", "C5", 0.18)), (0.11, 0.3, chime("G5", 0.4))))


def info_balloon():
    return reverb(mix((0, 0.7, bubble("G4", "E5", 0.08)), (0.06, 1, bubble("C5", "A5"))))


def spring_up():
    return reverb(mix((0, 1, whistle(["C4", "G4", "C5", "C5", "C5"], 0.36, wobble=0.09)), (0, 0.6, bubble("G4", "E5"))))


def buy_item():
    return reverb(mix((0, 0.5, rustle(0.14, 3)), (0.02, 0.7, coins(7, 0.3, 4)), (0.12, 1, run(chime, "G5 C6 E6", 0.07))))


def buy_upgrade():
    """Coins change hands and the builders start hammering."""
    return reverb(mix((0, 0.7, coins(6, 0.22, 5)), (0.22, 1, run(wood, "G4 G4 C5", 0.12, seconds=0.16)), (0.46, 0.5, chime("C6"))))


def spend_diamonds():
    return reverb(mix((0, 0.35, whoosh(700, 6000, 0.35)), (0, 1, run(glass, "C6 D6 E6 G6 A6 C7 E7", 0.04, seconds=0.6))), 0.25, 0.8)


def claim():
    return reverb(mix((0, 0.7, run(marimba, "E4 G4 C5", 0.012)), (0.13, 1, run(chime, "C5 G5 C6 E6", 0.015, seconds=1)), (0.2, 0.25, sparkle())), 0.2)


def upgrade_ready():
    return reverb(run(chime, "G5 E6 C6", 0.12, seconds=0.9), 0.2, 0.8)


def equip_boost():
    return reverb(mix((0, 0.7, plastic("C5")), (0.02, 0.6, whistle(["C5", "G5", "C6"], 0.16, wobble=0.04, wobble_rate=35)), (0.14, 0.8, chime("C6", 0.4))))


def fill_bar():
    """Climbs for as long as the bar takes from empty to full."""
    return reverb(run(marimba, "C4 E4 D4 G4 E4 A4 G4 C5 A4 D5 C5 E5 D5 G5 E5 A5 G5 C6 A5 D6 C6 E6", 0.064, seconds=0.16), 0.08)


def experience_earned():
    return reverb(mix((0, 0.8, bubble("E5", "C6")), (0.05, 1, run(chime, "E6 G6", 0.06, seconds=0.5))))


def bar_completed():
    """Heard together with level_up(), so it keeps above the brass."""
    return reverb(mix((0, 1, bell("C7", 0.8)), (0.05, 0.7, sparkle())), 0.25, 0.8)


def level_up():
    fanfare = [
        (score.TRUMPET, "G4 A4 C5 E5 . C5 G5 - | - - - - . . . .", 1),
        (score.BRASS, "E4 F4 G4 C5 . G4 E5 - | - - - - . . . .", 0.7),
        (score.BRASS, "C3 . . G3 . . C4 - | - - - - . . . .", 0.7),
        (score.GLOCKENSPIEL, ". . . . . . C6 E6 | G6 C7 - - . . . .", 0.35),
    ]
    return reverb(score.jingle(fanfare, bpm=290), 0.25, 0.9)


def stamp():
    """Swings down and lands 0.2 s in, as the double-profit stamp comes to rest."""
    thump = mix((0, 1, bubble(260, 90, 0.2)), (0, 0.8, wood("G3", 0.18)), (0, 0.7, puff(400, 3000, 0.08)))
    return reverb(mix((0, 0.35, whoosh(2500, 500, 0.21)), (0.19, 1, thump), (0.3, 0.2, plastic("E5"))), 0.18)
