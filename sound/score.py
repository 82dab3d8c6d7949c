"""A small notation for tunes and their accompaniment, played on a General MIDI sound font.

A line is bars of 4/4 parted by "|". A bar's steps share it evenly: eight are (swung) eighths,
twelve are triplets. "." is a rest, "-" holds the step before, and a trailing "!" is an accent.
What else a step holds depends on who reads it: a note, a chord, a chord degree or a drum hit.
"""

import os
import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

from . import dsp

SOUND_FONT = os.environ.get("BUNWICK_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

# General MIDI programs, and drum keys.
PIANO, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, ORGAN, JAZZ_GUITAR, CLEAN_GUITAR, UPRIGHT_BASS = 0, 9, 11, 12, 16, 26, 27, 32
OOHS, TRUMPET, BRASS, ALTO_SAX, TENOR_SAX, CLARINET = 53, 56, 61, 65, 66, 71
STANDARD_KIT, BRUSH_KIT = 0, 40
KICK, RIM, SNARE, CLAP, HAT, PEDAL_HAT, LOW_TOM, HIGH_TOM, CRASH, RIDE, TAMBOURINE = 36, 37, 38, 39, 42, 44, 45, 48, 49, 51, 54

# Semitones above the root of a chord's degrees "1", "3", "5" and "7" (the sixth in a sixth chord).
CHORD_KINDS = {"6": (0, 4, 7, 9), "7": (0, 4, 7, 10), "m6": (0, 3, 7, 9), "m7": (0, 3, 7, 10)}
LOWEST_BASS_ROOT = dsp.midi_key("F1")
PLAIN, ACCENTED = 84, 102
RING_OUT_SECONDS = 3


class Note(NamedTuple):
    beat: float
    length: float
    key: int
    velocity: int


class Player(NamedTuple):
    program: int
    level: float  # Loudness in the mix while playing, in dB.
    position: float = 0
    room: float = 0.25
    drums: bool = False


def steps(line):
    """The sounding steps of a line as [beat, length, text, velocity]."""
    found, resting = [], True
    for bar_number, bar in enumerate(line.split("|")):
        texts = bar.split()
        if len(texts) not in (1, 2, 4, 8, 12):
            raise ValueError(f"a bar of {len(texts)} steps: {bar}")
        length = 4 / len(texts)
        for i, text in enumerate(texts):
            if text == "-":
                if not resting:
                    found[-1][1] += length
                continue
            resting = text == "."
            if not resting:
                found.append([4 * bar_number + i * length, length, text.rstrip("!"), ACCENTED if "!" in text else PLAIN])
    return found


def beats_in(line):
    return 4 * (line.count("|") + 1)


def repeated(pattern, beats):
    """The steps of a pattern played over and over for so many beats."""
    laps = range(0, int(np.ceil(beats)), beats_in(pattern))
    return [(lap + beat, *rest) for lap in laps for beat, *rest in steps(pattern) if lap + beat < beats]


def melody(line, shift=0):
    return [Note(beat, length, dsp.midi_key(text) + shift, velocity) for beat, length, text, velocity in steps(line)]


def _chord_tones(symbol):
    root, kind = re.fullmatch(r"([A-G][#b]?)(.+)", symbol).groups()
    return [dsp.pitch_class(root) + interval for interval in CHORD_KINDS[kind]]


def _first_from(lowest, tone):
    return lowest + (tone - lowest) % 12


class Section(NamedTuple):
    """A strain of a tune. Its methods write the parts that can be played over its chords."""

    chords: str
    tune: str

    @property
    def beats(self):
        return beats_in(self.chords)

    def _tones_at(self, beat):
        return _chord_tones([symbol for start, _, symbol, _ in steps(self.chords) if start <= beat][-1])

    def lead(self, shift=0):
        return melody(self.tune, shift)

    def second_voice(self, shift=0):
        """The nearest chord tone at least a minor third below each note of the tune."""
        return [
            note._replace(key=max(_first_from(note.key - 14, tone) for tone in self._tones_at(note.beat + note.length / 2)))
            for note in self.lead(shift)
        ]

    def comp(self, rhythm, lowest):
        """Close chords, voiced upwards from the note `lowest`."""
        return [
            Note(beat, length * 0.8, _first_from(dsp.midi_key(lowest), tone), velocity - 14)
            for beat, length, _, velocity in repeated(rhythm, self.beats)
            for tone in self._tones_at(beat)
        ]

    def bass(self, figure, shift=0):
        """A figure of chord degrees ("8" is the octave) that starts afresh with each chord."""
        notes = []
        for start, span, symbol, _ in steps(self.chords):
            tones = _chord_tones(symbol)
            offset = _first_from(LOWEST_BASS_ROOT, tones[0]) - tones[0] + shift
            keys = dict(zip("13578", tones + [tones[0] + 12]))
            notes += [
                Note(start + beat, min(length, span - beat), keys[degree] + offset, velocity)
                for beat, length, degree, velocity in repeated(figure, span)
            ]
        return notes

    def drums(self, groove, fill, touch):
        """A groove is {drum key: pattern}; the fill takes the last bar; `touch` adjusts each drum's velocity."""
        last_bar = self.beats - 4
        bars = [(0, last_bar, groove), (last_bar, 4, fill)]
        return [
            Note(start + beat, length, key, velocity - 16 + touch.get(key, 0))
            for start, beats, patterns in bars
            for key, pattern in patterns.items()
            for beat, length, _, velocity in repeated(pattern, beats)
        ]


def _midi_file(player, notes, bpm, swing):
    """One player's performance, with a human's small unevenness. A tick is a millisecond."""
    rng, channel = np.random.default_rng(player.program), 9 if player.drums else 0

    def milliseconds(beat):
        is_off_beat = abs(beat % 1 - 0.5) < 1e-6
        return (beat + (swing - 0.5) * is_off_beat) * 60000 / bpm

    events = []
    for note in notes:
        start = milliseconds(note.beat) + rng.uniform(0, 7)
        end = max(start + 30, milliseconds(note.beat + note.length) - 22)
        events += [(round(start), note.key, int(note.velocity + rng.integers(-6, 7))), (round(end), note.key, 0)]
    track = mido.MidiTrack([mido.Message("program_change", channel=channel, program=player.program)])
    now = 0
    for time, key, velocity in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=time - now))
        now = time
    track.append(mido.MetaMessage("end_of_track", time=RING_OUT_SECONDS * 1000))
    return mido.MidiFile(ticks_per_beat=500, tracks=[track])


def _record(player, notes, bpm, swing=0.5):
    """One player alone, dry and in mono."""
    with tempfile.TemporaryDirectory() as folder:
        midi, audio = Path(folder, "part.mid"), Path(folder, "part.raw")
        _midi_file(player, notes, bpm, swing).save(midi)
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r", str(dsp.RATE),
             "-T", "raw", "-O", "float", "-F", audio, SOUND_FONT, midi],
            check=True, capture_output=True)
        return np.fromfile(audio, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def jingle(lines, bpm):
    """Plays (program, line, gain) together, once."""
    return dsp.mix(*[(0, level, dsp.unit(_record(Player(program, 0), melody(line), bpm))) for program, line, level in lines])


def perform(arrangement, bpm, swing):
    """Plays a list of (section, {player: notes}) as a seamless stereo loop."""
    parts, beats = {}, 0
    for section, players in arrangement:
        if beats_in(section.tune) != section.beats:
            raise ValueError(f"the tune and the chords differ in length: {section.chords}")
        for player, notes in players.items():
            parts.setdefault(player, []).extend(note._replace(beat=note.beat + beats) for note in notes)
        beats += section.beats
    seconds, dry, send = beats * 60 / bpm, 0, 0
    for player, notes in parts.items():
        stem = dsp.wrap(dsp.pan(dsp.band(_record(player, notes, bpm, swing), 40, 12000), player.position), seconds)
        stem *= dsp.gain(player.level - dsp.loudness(stem))
        dry, send = dry + stem, send + stem * player.room
    return dry - send + dsp.wrap(dsp.reverb(send, wet=1, seconds=1.2), seconds)
