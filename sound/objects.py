"""Things to strike, pop and rustle, from which the effects are assembled. Each peaks at 1."""

import numpy as np

from .dsp import RATE, band, curve, fade, hertz, mix, noise, phase, samples, timeline, unit


def struck(modes, ring):
    """An object whose modes are (frequency ratio, level, share of the ringing time)."""

    def strike(pitch, seconds=ring):
        t, frequency = timeline(seconds), hertz(pitch)
        partials = (
            level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-6 * t / (seconds * share))
            for ratio, level, share in modes
            if frequency * ratio < 14000
        )
        return unit(fade(sum(partials), 0.001, seconds / 5))

    return strike


marimba = struck([(1, 1, 1), (2, 0.08, 0.5), (4, 0.35, 0.3), (9.8, 0.08, 0.1)], 0.35)
chime = struck([(1, 1, 1), (2, 0.22, 0.6), (3, 0.1, 0.35), (5.4, 0.06, 0.12)], 0.7)
bell = struck([(1, 1, 1), (1.004, 0.45, 1), (2.72, 0.35, 0.5), (5.1, 0.14, 0.25)], 1.0)
glass = struck([(1, 1, 1), (2.32, 0.4, 0.5), (4.25, 0.15, 0.25)], 0.3)
coin = struck([(1, 0.8, 1), (1.01, 0.4, 0.8), (1.73, 0.7, 0.7), (2.33, 0.5, 0.5), (3.9, 0.2, 0.3)], 0.2)
wood = struck([(1, 1, 1), (1.58, 0.4, 0.6), (2.6, 0.3, 0.4), (4.3, 0.12, 0.25)], 0.1)
plastic = struck([(1, 1, 1), (1.47, 0.8, 0.8), (2.2, 0.7, 0.6), (3.4, 0.6, 0.5), (5.7, 0.4, 0.3)], 0.09)
tin = struck([(1, 1, 0.8), (1.51, 0.8, 1), (2.14, 0.7, 0.8), (2.9, 0.6, 0.6), (4.37, 0.4, 0.5), (6.8, 0.3, 0.3)], 0.4)


def bubble(start, end, seconds=0.12):
    """A round blip that slides quickly from one pitch to another."""
    t = timeline(seconds)
    angle = phase(hertz(end) + (hertz(start) - hertz(end)) * np.exp(-7 * t / seconds))
    tone = np.sin(angle) + 0.2 * np.sin(2 * angle) + 0.06 * np.sin(3 * angle)
    return unit(fade(tone * np.exp(-3.5 * t / seconds), 0.003, seconds / 3))


def whistle(pitches, seconds, wobble=0.0, wobble_rate=14):
    """A slide whistle passing through the pitches."""
    vibrato = 1 + wobble * np.sin(2 * np.pi * wobble_rate * timeline(seconds))
    angle = phase(curve(seconds, [hertz(pitch) for pitch in pitches]) * vibrato)
    return unit(fade(np.sin(angle) + 0.15 * np.sin(2 * angle) + 0.1 * np.sin(3 * angle), 0.01, seconds / 2))


def horn(pitches, seconds):
    """A plunger-muted horn: the mute opens and closes once, "wah"."""
    angle = phase(curve(seconds, [hertz(pitch) for pitch in pitches]))
    opening = curve(seconds, [1.5, 6, 4.5, 2.5, 1.5])
    tone = sum(np.sin(n * angle) / n**0.6 / (1 + (n / opening) ** 4) for n in range(1, 16))
    return unit(fade(tone, 0.012, 0.05))


def puff(low, high, seconds, seed=0):
    """The burst of noise of an impact."""
    burst = band(noise(seconds, seed), low, high) * np.exp(-5 * timeline(seconds) / seconds)
    return unit(fade(burst, 0.001, seconds / 4))


def whoosh(start, end, seconds, seed=0):
    """Air rushing past, its colour moving from one frequency to another."""
    air, centres = noise(seconds, seed), np.geomspace(start, end, 6)
    weights = np.eye(len(centres))
    rush = sum(band(air, c * 0.75, c * 1.3) * curve(seconds, w) / c**0.5 for c, w in zip(centres, weights))
    return unit(fade(rush, seconds / 2, seconds / 2))


def crackle(seconds, per_second, seed):
    """Unfiltered specks of noise of uneven size: spitting fat, crisp lettuce, paper."""
    rng = np.random.default_rng(seed)
    count = samples(seconds)
    specks = (rng.random(count) < per_second / RATE) * rng.random(count) ** 2
    return unit(np.convolve(specks, np.exp(-np.arange(160) / 35), "same") * rng.standard_normal(count))


def rustle(seconds, seed):
    return unit(fade(band(crackle(seconds, 400, seed), 1200, 6000), 0.005, seconds * 0.7))


def run(instrument, notes, gap, **options):
    """Plays notes such as "C5 E5 G5" one after another."""
    return unit(mix(*[(i * gap, 1, instrument(note, **options)) for i, note in enumerate(notes.split())]))


def coins(count, seconds, seed):
    """A handful of change settling."""
    rng = np.random.default_rng(seed)
    times = np.linspace(0, seconds, count) + rng.uniform(0, 0.6 * seconds / count, count)
    return unit(mix(*[(t, 1 - 0.6 * t / seconds, coin(rng.uniform(2100, 3400))) for t in times - times[0]]))


def sparkle():
    return run(glass, "C7 G6 E7 A6 G7 E7", 0.05, seconds=0.4)
