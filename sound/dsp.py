"""Signal basics: time, pitch, filters, mixing, rooms and loudness.

A signal is a float array at RATE, shaped (samples,) or (samples, 2). Times are in seconds.
"""

import re

import numpy as np
from scipy import signal

RATE = 44100

_SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch_class(name):
    return (_SEMITONES[name[0]] + _ACCIDENTALS[name[1:]]) % 12


def midi_key(note):
    """The MIDI key of a note written like "C4" (60) or "F#5"."""
    name, octave = re.fullmatch(r"([A-G][#b]?)(\d)", note).groups()
    return pitch_class(name) + 12 * (int(octave) + 1)


def hertz(pitch):
    """The frequency of a note name; a number is taken as a frequency already."""
    return 440 * 2 ** ((midi_key(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, values):
    """A line through evenly spaced values."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def band(x, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), x, axis=0)


def loop_band(x, low, high):
    """band() for a loop: the filter has heard the loop's end when it starts."""
    return band(np.concatenate([x, x]), low, high)[len(x):]


def unit(x):
    return x / np.abs(x).max()


def fade(x, rise, fall):
    """Eases a mono signal in and out."""
    t = np.arange(len(x)) / RATE
    ramp = np.minimum(1, np.minimum(t / rise, t[::-1] / fall))
    return x * np.sin(ramp * np.pi / 2) ** 2


def mix(*layers):
    """Sums layers given as (start time, gain, signal)."""
    length = max(samples(start) + len(x) for start, _, x in layers)
    out = np.zeros((length,) + layers[0][2].shape[1:])
    for start, level, x in layers:
        out[samples(start):samples(start) + len(x)] += level * x
    return out


def pan(x, position):
    """Places a mono signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(x, [np.cos(angle), np.sin(angle)])


def wrap(x, seconds):
    """Makes a loop by folding whatever rings past its end back onto its start."""
    length = samples(seconds)
    out = np.zeros((length,) + x.shape[1:])
    for start in range(0, len(x), length):
        lap = x[start:start + length]
        out[:len(lap)] += lap
    return out


def reverb(x, wet=0.12, seconds=0.45, seed=1):
    """Puts a signal in a room that falls silent in `seconds`, its treble sooner."""
    if x.ndim == 2:
        return np.stack([reverb(x[:, side], wet, seconds, seed + side) for side in (0, 1)], axis=1)
    decay = gain(-60 * timeline(seconds) / seconds)
    air = noise(seconds, seed)
    response = band(air, 200, 2500) * decay + 0.6 * band(air, 2500, 7000) * decay**2
    response /= np.linalg.norm(response)
    return mix((0, 1, x), (0.012, wet, signal.fftconvolve(x, response)))


def _weighted_power(x):
    """Power per sample as heard on two speakers, with the K weighting of ITU-R BS.1770."""
    x = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], x, axis=0)
    x = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], x, axis=0)
    return 2 * x**2 if x.ndim == 1 else (x**2).sum(axis=1)


def _lufs(power):
    return -0.691 + 10 * np.log10(power + 1e-20)


def loudness(x):
    """Average loudness in LUFS, leaving out the rests."""
    power, block = _weighted_power(x), samples(0.4)
    blocks = power[:len(power) // block * block].reshape(-1, block).mean(axis=1)
    return _lufs(blocks[blocks > blocks.mean() / 10].mean())


def moment_loudness(x):
    """Loudness in LUFS of the loudest 150 ms, which is how a short sound is judged."""
    window = samples(0.15)
    energy = np.cumsum(np.pad(_weighted_power(x), window))
    return _lufs((energy[window:] - energy[:-window]).max() / window)
