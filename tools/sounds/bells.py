"""Struck sounds: the chimes inside tones, the star songs and the interface clicks."""

import numpy as np

import dsp

# The modes of a small glass bell: (multiple of the pitch, gain). Higher ones die sooner.
MODES = ((1, 1), (1.002, 0.35), (2, 0.16), (2.76, 0.07), (5.4, 0.015))

# Songs and clicks share one pentatonic scale, in which the pyramids' hum is the keynote.
KEYNOTE = 432

# Each note is (start in seconds, multiple of the keynote).
SONGS = (
    ((0, 1), (0.55, 3 / 2), (1.1, 2), (1.9, 9 / 4), (2.8, 3)),
    ((0, 3), (0.5, 5 / 2), (1.2, 2), (1.7, 5 / 3), (2.6, 3 / 2), (3.5, 2)),
    ((0, 5 / 4), (0.7, 2), (1.1, 5 / 3), (2.0, 5 / 2), (3.1, 3 / 2)),
    ((0, 3 / 2), (0.35, 9 / 4), (1.3, 2), (1.65, 3), (2.7, 5 / 2), (3.8, 1)),
)

# The low and the high note of each pair of clicks, as multiples of the keynote.
CLICKS = ((2, 3), (9 / 4, 3), (5 / 2, 10 / 3))


def strike(hertz, ring, attack):
    """One mono note that swells for `attack` seconds and has died away after `ring` seconds."""
    t = dsp.times(ring)
    note = sum(level * np.sin(dsp.TAU * hertz * mode * t) * dsp.gain(-50 * mode ** 0.7 * t / ring)
               for mode, level in MODES)
    return note * dsp.ease(t / attack) * dsp.ease((ring - t) / (ring / 4))


def add_at(track, start, stereo):
    """Mixes `stereo` into `track` from `start` seconds on; what overhangs goes to the beginning."""
    track[(round(start * dsp.RATE) + np.arange(len(stereo))) % len(track)] += stereo


def song(notes):
    """An airy phrase of bells in a large hall. It stays below the voice, which it often meets."""
    ring, hall = 4.5, 4.0
    seconds = notes[-1][0] + ring + 1
    track = np.zeros((len(dsp.times(seconds + hall)), 2))
    for index, (start, ratio) in enumerate(notes):
        bell = strike(KEYNOTE * ratio, ring, attack=0.025) / np.sqrt(ratio)
        halo = strike(KEYNOTE * ratio * 2, ring, attack=1.2) * 0.5 / ratio
        side = 0.45 * (-1) ** index
        add_at(track, start, dsp.pan(bell, side) + dsp.pan(halo, -side))
    track = dsp.reverberate(track, hall, wet=0.7)[:round(seconds * dsp.RATE)]
    return dsp.with_peak(dsp.fade_out(track, 1.5), -14)


def click(first, second):
    """Two quick ticks on glass."""
    track = np.zeros((len(dsp.times(0.32)), 2))
    add_at(track, 0, dsp.pan(0.7 * strike(KEYNOTE * first, ring=0.12, attack=0.002), -0.1))
    add_at(track, 0.055, dsp.pan(strike(KEYNOTE * second, ring=0.25, attack=0.003), 0.1))
    return dsp.with_peak(track, -12)
