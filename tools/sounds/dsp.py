"""Arithmetic on sound. Full scale is 1, and stereo samples have the shape (frames, 2)."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def random_for(name):
    """A generator that depends on `name` alone, so that changing one clip changes no other."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def rms(samples):
    return np.sqrt(np.mean(np.square(samples)))


def peak(samples):
    return np.max(np.abs(samples))


def with_rms(samples, level):
    return samples * gain(level) / rms(samples)


def with_peak(samples, level):
    return samples * gain(level) / peak(samples)


def times(seconds, rate=RATE):
    return np.arange(round(seconds * rate)) / rate


def ease(fraction):
    """Rises smoothly from 0 to 1 as `fraction` does, and stays level outside that range."""
    return np.sin(np.clip(fraction, 0, 1) * np.pi / 2) ** 2


def pan(mono, position):
    """Places `mono` between -1 (left) and 1 (right); `position` may vary in time."""
    angle = (position + 1) * np.pi / 4
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1)


def fade_out(stereo, seconds, rate=RATE):
    frames_left = np.arange(len(stereo))[::-1]
    return stereo * ease(frames_left / (seconds * rate))[:, None]


def shape_spectrum(stereo, response, rate=RATE):
    """Filters by `response`, a function from hertz to gain. The end wraps round to the start."""
    hertz = np.fft.rfftfreq(len(stereo), 1 / rate)
    return np.fft.irfft(np.fft.rfft(stereo, axis=0) * response(hertz)[:, None], len(stereo), axis=0)


def reverberate(stereo, decay, wet, rate=RATE):
    """Adds a room that dies away by 60 dB in `decay` seconds, at the gain `wet`.

    The tail wraps round to the start: just what a loop needs, while any other sound should end in
    `decay` seconds of silence.
    """
    build_up_seconds, damping_hertz = 0.04, 3500
    t = times(decay, rate)
    noise = random_for("room").standard_normal((len(t), 2))
    room = shape_spectrum(noise, lambda hertz: 1 / (1 + (hertz / damping_hertz) ** 2), rate)
    room *= (gain(-60 * t / decay) * ease(t / build_up_seconds))[:, None]
    spectrum = np.fft.rfft(stereo, axis=0) * np.fft.rfft(room, len(stereo), axis=0)
    tail = np.fft.irfft(spectrum, len(stereo), axis=0)
    return stereo + tail * wet * rms(stereo) / rms(tail)
