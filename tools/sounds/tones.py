"""The looping tones.

Every partial, beat and swell makes a whole number of cycles in a loop, and whatever rings past the
end goes on at the start, so a loop has no seam.
"""

from dataclasses import dataclass
from fractions import Fraction

import numpy as np

import bells
import dsp
from vorbis import BLOCK

# The partials of one note: (multiple of its pitch, gain).
TIMBRES = {
    "pure": ((1, 1), (2, 0.09), (3, 0.025)),
    "warm": ((1, 1), (2, 0.42), (3, 0.2), (4, 0.09), (5, 0.035), (6, 0.018)),
    "hollow": ((1, 1), (3, 0.24), (5, 0.06), (7, 0.015)),
    "organ": ((1, 1), (2, 0.5), (3, 0.14), (4, 0.2), (6, 0.04), (8, 0.025)),
    "choir": ((1, 1), (2, 0.36), (3, 0.34), (4, 0.22), (5, 0.07), (6, 0.05), (7, 0.015)),
    "glass": ((1, 1), (2, 0.06), (4, 0.05), (6, 0.008)),
    "bowl": ((1, 1), (2.71, 0.24), (5.12, 0.045), (8.2, 0.008)),
}

CHORD_GAIN = 0.42  # Of a note at the fundamental's height; higher ones are softer.
BEAT_DEPTH = 0.22
AIR_LEVEL = -27  # Decibels against the rest of the tone.


@dataclass(frozen=True)
class Tone:
    """A recipe. Notes are multiples of `pitch`, written like "3/2" and separated by blanks."""

    name: str
    pitch: float  # Of the fundamental, in hertz.
    timbre: str  # A key of TIMBRES.
    beat: float  # How fast the fundamental beats, in hertz.
    chord: str = ""  # Notes held with the fundamental.
    motion: str = "drift"  # How those notes move: "drift", "breathe", "turns" or "orbit".
    swells: int = 2  # How often they do so in one loop.
    chimes: str = ""  # Notes struck once in a loop, in this order.
    ring: float = 5  # How long a chime sounds, in seconds; short ones have a sharp attack.
    air: float = 0  # The middle of a band of soft noise, in hertz; 0 for none.
    seconds: int = 24  # Rounded to whole Vorbis blocks.
    level: float = -24  # RMS in decibels below full scale.


class Loop:
    """The clock and the chance of one tone."""

    def __init__(self, tone):
        frames = round(tone.seconds * dsp.RATE / BLOCK) * BLOCK
        self.seconds = frames / dsp.RATE
        self.random = dsp.random_for(tone.name)
        self.turn = np.arange(frames) / frames

    def cycles(self, hertz):
        return max(1, round(hertz * self.seconds))

    def wave(self, cycles, phase=None):
        """A sine of so many `cycles` a loop; `phase` is in turns and random unless given."""
        phase = self.random.random() if phase is None else phase
        return np.sin(dsp.TAU * (cycles * self.turn + phase))

    def swell(self, cycles, phase=None):
        """Like `wave`, between 0 and 1."""
        return 0.5 + 0.5 * self.wave(cycles, phase)


def render(tone):
    loop = Loop(tone)
    sound = _note(loop, tone, 1)
    chord = _ratios(tone.chord)
    for index, ratio in enumerate(chord):
        envelope = _envelope(loop, tone, index / len(chord))
        sound += _note(loop, tone, ratio, partials=3) * envelope * CHORD_GAIN / max(ratio, 1) ** 0.6
    if tone.chimes:
        sound += _chimes(loop, tone)
    if tone.air:
        sound += _air(loop, tone) * dsp.rms(sound)
    return dsp.with_rms(sound, tone.level)


def _ratios(notes):
    return [float(Fraction(note)) for note in notes.split()]


def _note(loop, tone, ratio, partials=None):
    """A held note. Each partial beats against a faint neighbour, at another moment in each ear."""
    note = np.zeros((len(loop.turn), 2))
    for multiple, level in TIMBRES[tone.timbre][:partials]:
        height = ratio * multiple
        # A cycle more keeps a chord note from locking with a partial of the same pitch.
        cycles = loop.cycles(tone.pitch * height) + (ratio != 1)
        neighbour = cycles + loop.cycles(tone.beat * np.sqrt(height))
        phase = loop.random.random()
        ears = [loop.wave(neighbour, phase + offset) for offset in (0, 0.25)]
        partial = loop.wave(cycles)[:, None] + BEAT_DEPTH * np.stack(ears, axis=1)
        if multiple != 1:
            partial *= 0.55 + 0.45 * loop.swell(loop.random.integers(1, 4))[:, None]
        note += level * partial
    return note


def _envelope(loop, tone, place):
    """The gain in each ear, over time, of the chord note that comes `place` of the way through."""
    side = 0.55 * np.cos(dsp.TAU * place + 1)
    match tone.motion:
        case "drift":
            level = 0.35 + 0.65 * loop.swell(tone.swells + loop.random.integers(2))
        case "breathe":
            level = 0.15 + 0.85 * loop.swell(tone.swells, -0.25 - 0.15 * place)
        case "turns":
            level = 1.3 * loop.swell(tone.swells, -place) ** 4
        case "orbit":
            level = 0.6 + 0.4 * loop.swell(tone.swells, 0.25 - place)
            side = 0.85 * loop.wave(tone.swells, -place)
        case _:
            raise ValueError(f"{tone.name}: there is no motion called {tone.motion}")
    return np.sqrt(2) * dsp.pan(level, side)


def _chimes(loop, tone):
    track = np.zeros((len(loop.turn), 2))
    notes = _ratios(tone.chimes)
    for index, ratio in enumerate(notes):
        start = (index + loop.random.uniform(0.25, 0.75)) * loop.seconds / len(notes)
        bell = bells.strike(tone.pitch * ratio, tone.ring, attack=tone.ring / 100)
        level = loop.random.uniform(0.6, 0.9) / np.sqrt(ratio)
        bells.add_at(track, start, dsp.pan(level * bell, loop.random.uniform(-0.7, 0.7)))
    return dsp.reverberate(track, decay=4, wet=0.6)


def _air(loop, tone):
    """Noise a few octaves wide that comes and goes like distant surf."""
    def band(hertz):
        return np.exp(-np.log2(np.maximum(hertz, 1) / tone.air) ** 2)

    noise = dsp.shape_spectrum(loop.random.standard_normal((len(loop.turn), 2)), band)
    return dsp.with_rms(noise * (0.25 + loop.swell(tone.swells)[:, None] ** 2), AIR_LEVEL)
