"""The loops under the working day: the dining room, the grill and a customer's walk."""

import numpy as np

from .dsp import gain, loop_band, loudness, mix, noise, pan, reverb, wrap
from .objects import bubble, coin, crackle, glass, puff, wood
from .voices import Voice

ROOM_SECONDS = 41
DINERS = [("A2", 1.0), ("C3", 1.0), ("D3", 1.05), ("B2", 0.97), ("G3", 1.15), ("A3", 1.2), ("C4", 1.22), ("B3", 1.18)]


def _chatter(voice, rng):
    """One diner's side of a conversation: sentences that sink in pitch, and pauses to listen."""
    sentences, time = [], rng.uniform(0, 3)
    while time < ROOM_SECONDS:
        syllables = [
            ("".join(rng.choice(list("aeiourm"), 3)), height + rng.normal(0, 1.3, 2), rng.uniform(0.09, 0.22))
            for height in np.linspace(2, -2, rng.integers(5, 13))
        ]
        sentences.append((time, rng.uniform(0.5, 1), voice.say(*syllables, gap=0.005)))
        time += sum(seconds for _, _, seconds in syllables) + rng.uniform(0.3, 1.8)
    return mix(*sentences)


def _tableware(rng):
    """A fork on a plate or a spoon in a cup, somewhere in the room."""
    thing, pitch, gap = (glass, coin)[rng.integers(2)], rng.uniform(1500, 3000), rng.uniform(0.08, 0.17)
    taps = mix(*[(i * gap, rng.uniform(0.4, 1), thing(pitch)) for i in range(rng.integers(1, 4))])
    return rng.uniform(0, ROOM_SECONDS), rng.uniform(0.3, 1), pan(taps, rng.uniform(-0.9, 0.9))


def restaurant():
    rng = np.random.default_rng(20)
    seats = rng.permutation(np.linspace(-0.9, 0.9, len(DINERS)))
    talk = mix(*[(0, 1, pan(_chatter(Voice(*diner, vibrato=0), rng), seat)) for diner, seat in zip(DINERS, seats)])
    tableware = mix(*[_tableware(rng) for _ in range(34)])
    air = np.stack([noise(ROOM_SECONDS, seed) for seed in (21, 22)], axis=1)
    layers = [
        (0, loop_band(wrap(reverb(talk, 2.5, 1.3), ROOM_SECONDS), 180, 1500)),
        (-7, wrap(reverb(tableware, 0.8, 1.1), ROOM_SECONDS)),
        (-13, loop_band(air, 90, 600)),
    ]
    return sum(x * gain(level - loudness(x)) for level, x in layers)


def grill():
    seconds = 7
    hiss = loop_band(noise(seconds, 30), 2000, 5500)
    simmer = loop_band(noise(seconds, 31), 2, 14)
    spitting = loop_band(crackle(seconds, 160, 32), 1200, 7000)
    bubbling = loop_band(crackle(seconds, 70, 33), 350, 1400)
    return 0.05 * hiss * (1 + 0.25 * simmer / simmer.std()) + 0.7 * spitting + 0.6 * bubbling


def footsteps():
    """Heel and toe on tiles, two steps to each half-second bob of a walking customer."""
    stride, heels = 0.25, [210, 250, 200, 262, 215, 245, 196, 255]
    steps = [
        (0.02 + i * stride, 0.75 if i % 2 else 1,
         mix((0, 0.7, bubble(pitch * 1.5, pitch * 0.7, 0.07)), (0, 0.6, wood(pitch * 2, 0.06)), (0.04, 0.25, puff(900, 3500, 0.04, i))))
        for i, pitch in enumerate(heels)
    ]
    return wrap(reverb(mix(*steps)), stride * len(heels))
