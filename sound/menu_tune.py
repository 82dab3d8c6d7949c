"""Meet Me at Bunwick: the menus' easy doo-wop stroll, in thirty-two bars."""

from . import score as s

_THEME_CHORDS = "C6 | Am7 | Dm7 | G7 | C6 E7 | F6 Fm6"
_THEME = """E5! - G5 - . E5 D5 C5 | E5! - - - . . C5 D5 | F5! - A5 - . F5 E5 D5 | G5! - - - . . E5 F5 |
            G5 - C6! - B5 - G#5 - | A5! - F5 - Ab5 - F5 D5"""

QUESTION = s.Section(_THEME_CHORDS + "| C6 Am7 | Dm7 G7", _THEME + "| E5 G5! - E5 - C5 D5 E5 | D5! - - - . . G4 D5")
ANSWER = s.Section(_THEME_CHORDS + "| C6 G7 | C6", _THEME + "| E5 G5! - E5 D5 - B4 D5 | C5! - - - . . . .")
BRIDGE = s.Section(
    "F6 | G7 | Em7 | Am7 | Dm7 | D7 | G7 | -",
    """. C5 F5 G5 A5! - A5 - | B5! - A5 G5 - - . . | . B4 E5 F5 G5! - G5 - | A5! - G5 E5 - - . . |
       . A4 D5 E5 F5! - A5 - | F#5 - A5 C6! - A5 F#5 - | G5! - - - F5 - - - | D5 - . . . . C5 D5""")

# The glockenspiel echoes the theme while its long notes ring.
ECHOES = s.melody(". | . . A5 C6 E6 - . . | . | . . B5 D6 G6 - . . | . | . | . | . . . . . . G5 A5 C6 D6 - -")

STROLL = "1! - - 3 5 - 3 -"
WALK = "1! 3 5 3 | 8! 7 5 3"
TRIPLETS = "x! x x " * 4
HALVES = "x x"

BRUSHES = {s.KICK: "x . x .", s.SNARE: ". x! . x!", s.HAT: "x . x x x . x x"}
SWAYING = {s.KICK: "x . . x x . . .", s.SNARE: ". x! . x!", s.RIDE: "x . x x x . x x", s.TAMBOURINE: ". . . x"}
FILL = {s.KICK: "x . x .", s.SNARE: ". . . x! . . x x x x! x x", s.HAT: "x x . ."}
TOUCH = {s.KICK: -14, s.SNARE: 14, s.HAT: 8, s.RIDE: -12, s.TAMBOURINE: -18}

VIBES = s.Player(s.VIBRAPHONE, 0, 0.15, room=0.3)
LEAD_GUITAR = s.Player(s.JAZZ_GUITAR, -3, -0.2, room=0.3)
CLARINET = s.Player(s.CLARINET, -3.5, -0.25, room=0.3)
SAX = s.Player(s.TENOR_SAX, 0, 0.1, room=0.3)
GLOCKENSPIEL = s.Player(s.GLOCKENSPIEL, -10, 0.5, room=0.4)
PIANO = s.Player(s.PIANO, -8, -0.5)
GUITAR = s.Player(s.CLEAN_GUITAR, -12, 0.6)
SINGERS = s.Player(s.OOHS, -9, 0.3, room=0.5)
BASS = s.Player(s.UPRIGHT_BASS, -2.5, room=0.03)
DRUMS = s.Player(s.BRUSH_KIT, -8, room=0.2, drums=True)


def _backed(section, bass_figure, groove, front):
    rhythm = {BASS: section.bass(bass_figure), GUITAR: section.comp(". . x! . . . x! .", "A3"), DRUMS: section.drums(groove, FILL, TOUCH)}
    return section, {**rhythm, **front}


def render():
    opening = {VIBES: QUESTION.lead(), LEAD_GUITAR: QUESTION.lead(-12), PIANO: QUESTION.comp("x! - - x . . x .", "F3")}
    answer = {VIBES: ANSWER.lead(), CLARINET: ANSWER.lead(-12), PIANO: ANSWER.comp(TRIPLETS, "G3"), GLOCKENSPIEL: ECHOES}
    bridge = {SAX: BRIDGE.lead(-12), SINGERS: BRIDGE.comp(HALVES, "C4"), PIANO: BRIDGE.bass("1 3 5 7 8 7 5 3", 36)}
    finale = {**answer, CLARINET: ANSWER.second_voice(), LEAD_GUITAR: ANSWER.lead(-12), SINGERS: ANSWER.comp(HALVES, "A3")}
    return s.perform(
        [
            _backed(QUESTION, STROLL, BRUSHES, opening),
            _backed(ANSWER, STROLL, BRUSHES, answer),
            _backed(BRIDGE, WALK, SWAYING, bridge),
            _backed(ANSWER, STROLL, SWAYING, finale),
        ],
        bpm=112, swing=2 / 3)
