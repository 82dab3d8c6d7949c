"""The customers' wordless voices: a buzz that follows a tune, shaped by the resonances of a mouth."""

from typing import NamedTuple

import numpy as np

from .dsp import band, curve, fade, hertz, mix, noise, phase, reverb, timeline, unit
from .objects import chime, puff, run, sparkle, whistle

# The first three resonances of each mouth shape, in hertz; "m" is a hum.
MOUTHS = {
    "a": (760, 1250, 2600),
    "e": (520, 1850, 2550),
    "i": (310, 2250, 2950),
    "o": (500, 880, 2500),
    "u": (330, 780, 2350),
    "r": (480, 1300, 1750),
    "m": (240, 1000, 2300),
}
BANDWIDTHS = (130, 170, 260)
HIGHEST_HARMONIC = 5500


class Voice(NamedTuple):
    pitch: str
    mouth_scale: float  # Above 1 for a smaller mouth.
    vibrato: float = 0.012

    def syllable(self, mouths, tune, seconds, growl=0.0):
        """Glides through mouth shapes ("iao") and a tune in semitones. A leading "h" is a breath."""
        t, shapes = timeline(seconds), [MOUTHS[mouth] for mouth in mouths.lstrip("h")]
        frequency = hertz(self.pitch) * 2 ** (curve(seconds, tune) / 12)
        frequency *= 1 + self.vibrato * np.sin(2 * np.pi * 7 * t) + 0.08 * band(noise(seconds, 2), 10, 60)
        formants = [curve(seconds, track) * self.mouth_scale for track in zip(*shapes)]
        angle, tone = phase(frequency), np.zeros_like(t)
        for n in range(1, int(HIGHEST_HARMONIC / frequency.min())):
            level = 1 / n
            for formant, width in zip(formants, BANDWIDTHS):
                ratio = n * frequency / formant
                level = level / np.hypot(1 - ratio**2, ratio * width / formant)
            tone += level * np.sin(n * angle)
        tone *= 1 + growl * np.sin(2 * np.pi * 34 * t)
        # Soft saturation evens out the moments when a harmonic crosses a resonance.
        tone = fade(np.tanh(1.6 * unit(tone)), 0.018, min(0.08, seconds * 0.4))
        if not mouths.startswith("h"):
            return tone
        breath = unit(fade(band(noise(0.06, 3), shapes[0][0], 3200), 0.02, 0.03))
        return mix((0, 0.2, breath), (0.03, 1, tone))

    def say(self, *syllables, gap=0.015):
        """Utters syllables, each given as the arguments of syllable()."""
        rest = np.zeros_like(timeline(gap))
        return np.concatenate([part for syllable in syllables for part in (self.syllable(*syllable), rest)])

    def hello(self):
        return reverb(self.say(("hei", [2, 4, 4], 0.12), ("iaa", [4, 7, 7, 9], 0.22)))

    def annoyed(self):
        return reverb(self.say(("hmr", [0, 2, 0], 0.13, 0.25), ("mrrm", [0, 0, -3, -7], 0.36, 0.5), gap=0.04))

    def bye(self):
        return reverb(self.say(("iam", [5, 7, 7], 0.13), ("iam", [9, 12, 12], 0.12), ("mii", [9, 7, 7], 0.2)))

    def doctor_hello(self):
        """A thoughtful "mm-hm, aha" after two beeps of a pager."""
        words = self.say(("mm", [0, 0], 0.11), ("hmm", [2, 4], 0.11), ("aa", [2, 2], 0.08), ("haa", [9, 7, 4], 0.2))
        return reverb(mix((0, 0.3, run(chime, "C7 C7", 0.08, seconds=0.1)), (0.12, 1, words)))

    def doctor_bye(self):
        return reverb(self.say(("hoo", [9, 9], 0.09), ("hoo", [7, 7], 0.09), ("uaam", [4, 7, 4, 0], 0.3)))

    def police_hello(self):
        """A pip on the whistle and a clipped "hup, ho"."""
        words = self.say(("hau", [-1, 0], 0.09, 0.15), ("hoou", [-3, 0, -5], 0.2, 0.15), gap=0.04)
        return reverb(mix((0, 0.3, whistle(["A6", "C7", "C7"], 0.15, wobble=0.04, wobble_rate=42)), (0.14, 1, words)))

    def police_bye(self):
        """Signs off like a radio call."""
        words = self.say(("uo", [0, 4], 0.11), ("ir", [2, 0], 0.09), ("iau", [2, 0, -5], 0.17))
        return reverb(mix((0, 1, words), (0.43, 0.25, puff(1200, 4000, 0.1)), (0.48, 0.25, chime("G6", 0.15))))

    def royal_hello(self):
        words = self.say(("iuu", [4, 7, 7], 0.17), ("huu", [12, 12, 9], 0.17), ("uaaa", [4, 7, 7, 7], 0.32))
        return reverb(mix((0, 1, words), (0.3, 0.3, sparkle())), 0.22, 0.8)


MAN = Voice("G3", 1.05)
WOMAN = Voice("F4", 1.3)
PRINCESS = Voice("C5", 1.42, vibrato=0.03)
