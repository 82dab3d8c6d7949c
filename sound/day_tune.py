"""Order Up: the working day's jukebox shuffle. Verse, verse, bridge, verse, a piano blues, bridge, verse."""

from . import score as s

_HOOK_CHORDS = "C6 | - | F7 | - | C6 | A7"
_HOOK = """G4 A4 C5 E5! . E5 - C5 | Eb5 E5! . C5 - . . . | G4 A4 C5 Eb5! . Eb5 - C5 | D5 Eb5! D5 C5 - . . . |
           G4 A4 C5 E5! . G5! - E5 | A5! - G5 E5 - C#5 . ."""

QUESTION = s.Section(_HOOK_CHORDS + "| D7 | G7", _HOOK + "| D5 E5 F#5 A5! - F#5 E5 D5 | G5! . G5! . F5 D5 B4 .")
ANSWER = s.Section(_HOOK_CHORDS + "| Dm7 G7 | C6", _HOOK + "| F5! - D5 A4 B4 D5 . C5! | - - - . . . . .")
BRIDGE = s.Section(
    "F6 | Fm6 | C6 | C7 | F6 | D7 | G7 | -",
    """A5! - - G5 A5 - F5 . | Ab5! - - G5 Ab5 - F5 . | G5! - E5 C5 - D5 E5 G5! | - - - . C5 D5 E5 G5 |
       A5! - - G5 A5 - C6! - | A5 - F#5 D5 - E5 F#5 A5 | G5! . G5! . G5! . F5 F#5 | G5! - . . . . . .""")
BLUES = s.Section(
    "C7 | - | - | - | F7 | - | C6 | A7 | D7 | G7 | C6 A7 | Dm7 G7",
    """. Eb5 E5 G5 C6! - G5 A5 | Bb5! A5 G5 E5 - C5 . . | . Eb5 E5 G5 C6! - G5 A5 |
       C6! G5 E5 C6! G5 E5 Bb5! G5 E5 Bb5! - - | . Ab5 A5 C6 Eb6! - C6 D6 | C6! A5 F5 Eb5 - C5 . . |
       . Eb5 E5 G5 A5! G5 E5 C5 | E5! - C#5 A4 - . . . | F#5 A5 C6! A5 - F#5 D5 . | F5 G5 B5! G5 - F5 D5 . |
       E5 G5 . C6! . A5 G5 E5 | F5! E5 D5 A4 - - G5! - - . . .""")

# What the guitar throws into the gaps of the hook.
LICKS = s.melody(""". | . . . . . G4 A4 G4 | . | . . . . . F4 Ab4 A4 | . | . . . . . . A4 G4 | . | .""")
TURNAROUND = s.melody(". | . | . | . | . | . | . | . . E4 F4 F#4 G4! . .")

BOOGIE = "1! 3 5 7 | 8! 7 5 3"
OFF_BEATS = ". x . x . x . x"
BACKBEAT = ". . x! . . . x! ."
CHARLESTON = "x! - . x . . . ."

SHUFFLE = {s.KICK: "x! . x! .", s.SNARE: ". x! . x!", s.HAT: "x . x x x . x x"}
PARTY = {**SHUFFLE, s.CLAP: ". . x x . . x ."}
RIDING = {s.KICK: "x! . . . x . . x", s.SNARE: ". x . x", s.RIDE: "x . x x x . x x", s.PEDAL_HAT: ". x . x"}
TICKING = {s.KICK: "x . x .", s.RIM: ". x! . x!", s.HAT: "x . x x x . x x"}
PICKUP = {s.KICK: "x! . x .", s.SNARE: ". . x! . . x x! x", s.HAT: "x x x ."}
ROLL = {s.KICK: "x! . . .", s.CRASH: "x . . .", s.SNARE: ". . . x! x x . . . . . .",
        s.HIGH_TOM: ". . . . . . x! x x . . .", s.LOW_TOM: ". . . . . . . . . x! x x"}
TOUCH = {s.HAT: 8, s.CLAP: -10, s.RIDE: -6, s.CRASH: -8}

SAX = s.Player(s.TENOR_SAX, 0, 0.05)
SECOND_SAX = s.Player(s.ALTO_SAX, -6, -0.3)
MARIMBA = s.Player(s.MARIMBA, -3, 0.25)
ORGAN = s.Player(s.ORGAN, -1.5, -0.15)
SOLO_PIANO = s.Player(s.PIANO, 0.5, -0.1)
PIANO = s.Player(s.PIANO, -7, -0.5)
LEAD_GUITAR = s.Player(s.JAZZ_GUITAR, -3, 0.4, room=0.35)
GUITAR = s.Player(s.CLEAN_GUITAR, -10, 0.6)
HORNS = s.Player(s.BRASS, -8, 0.35)
BASS = s.Player(s.UPRIGHT_BASS, -2, room=0.03)
DRUMS = s.Player(s.STANDARD_KIT, -5, room=0.15, drums=True)


def _backed(section, groove, fill, front):
    rhythm = {BASS: section.bass(BOOGIE), GUITAR: section.comp(BACKBEAT, "G3"), DRUMS: section.drums(groove, fill, TOUCH)}
    return section, {**rhythm, **front}


def render():
    verse = {SAX: QUESTION.lead(-12), MARIMBA: QUESTION.lead(), PIANO: QUESTION.comp(OFF_BEATS, "E4"), LEAD_GUITAR: LICKS}
    answer = {SAX: ANSWER.lead(-12), MARIMBA: ANSWER.lead(), PIANO: ANSWER.comp(OFF_BEATS, "E4"), LEAD_GUITAR: LICKS + TURNAROUND}
    bridge = {ORGAN: BRIDGE.lead() + BRIDGE.second_voice(), PIANO: BRIDGE.comp(CHARLESTON, "A3")}
    blues = {SOLO_PIANO: BLUES.lead() + BLUES.lead(-12), LEAD_GUITAR: BLUES.bass("1 . 3 5 . . . . | .", 24)}
    horn_bridge = {SAX: BRIDGE.lead(-12), SECOND_SAX: BRIDGE.second_voice(-12), PIANO: BRIDGE.comp("x! x x " * 4, "E4")}
    finale = {**answer, SECOND_SAX: ANSWER.second_voice(), HORNS: ANSWER.comp(CHARLESTON, "G3"), ORGAN: ANSWER.lead()}
    return s.perform(
        [
            _backed(QUESTION, SHUFFLE, PICKUP, verse),
            _backed(ANSWER, PARTY, PICKUP, {**answer, SECOND_SAX: ANSWER.second_voice()}),
            _backed(BRIDGE, RIDING, ROLL, bridge),
            _backed(ANSWER, PARTY, PICKUP, answer),
            _backed(BLUES, TICKING, PICKUP, blues),
            _backed(BRIDGE, RIDING, ROLL, horn_bridge),
            _backed(ANSWER, PARTY, PICKUP, finale),
        ],
        bpm=147, swing=0.64)
