"""Speech: Festival says each sentence, and sox and a small room make it warm."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import dsp

RATE = 32000  # Festival's own.
LEAD_IN_SECONDS = 0.12
ROOM_SECONDS = 0.8
SILENCE = dsp.gain(-46)  # Against the sentence's peak.

# The app plays speech at volume 0.3, so it is mastered close to full scale.
PEAK_LEVEL = -1.5

# Less rumble, more chest, a softer edge, and the loud and the quiet syllables closer together.
POLISH = ("highpass 80  equalizer 220 0.8q 1.5  equalizer 3200 1q 2  treble -3 7500  norm -6  "
          "compand 0.002,0.09 6:-80,-80,-50,-48,-30,-23,-6,-14 0 -90 0.006").split()


@dataclass(frozen=True)
class Manner:
    pace: float  # Against Festival's own, which is 1.
    depth: float  # Scales pitch and resonances: below 1 is deeper.
    pause: float  # Between sentences, in seconds.


def render(text, manner, lexicon):
    """Speaks `text`. `lexicon` holds the syllables of words that Festival would get wrong."""
    sentences = re.split(r"(?<=[.?!])\s+", text.strip())
    with tempfile.TemporaryDirectory() as folder:
        files = [Path(folder, f"{index}.wav") for index in range(len(sentences))]
        _synthesise(sentences, files, manner, lexicon)
        spoken = [_trim(_polish(file, manner)) for file in files]

    parts = [_silence(LEAD_IN_SECONDS), spoken[0]]
    for sentence in spoken[1:]:
        parts += [_silence(manner.pause), sentence]
    dry = dsp.pan(np.concatenate([*parts, _silence(ROOM_SECONDS)]), 0)
    wet = dsp.reverberate(dry, ROOM_SECONDS, wet=0.14, rate=RATE)
    # The last of the room is inaudible, and the tone waits for the clip to end.
    wet = wet[:-round(ROOM_SECONDS / 2 * RATE)]
    return dsp.with_peak(dsp.fade_out(wet, ROOM_SECONDS / 4, RATE), PEAK_LEVEL)


def _quoted(text):
    return '"' + re.sub(r'(["\\])', r"\\\1", str(text)) + '"'


def _entry(word, syllables):
    """Turns "t iy1 . v r ax", where 1 marks the stress, into an entry of Festival's lexicon."""
    parts = " ".join(f"(({syllable.replace('1', '')}) {int('1' in syllable)})"
                     for syllable in syllables.split("."))
    return f"(lex.add.entry '({_quoted(word)} nil ({parts})))"


def _synthesise(sentences, files, manner, lexicon):
    # Deepening slows the speech as well, so Festival makes up for it.
    rate = manner.pace / manner.depth
    commands = [
        "(voice_cmu_us_slt_arctic_hts)",
        f"(set! hts_engine_params (cons '(\"-r\" {rate:.4f}) hts_engine_params))",
        *(_entry(word, syllables) for word, syllables in lexicon.items()),
        *(f"(utt.save.wave (SynthText {_quoted(sentence)}) {_quoted(file)} 'riff)"
          for sentence, file in zip(sentences, files)),
    ]
    subprocess.run(["festival", "--batch", *commands], check=True)


def _polish(file, manner):
    command = ["sox", "-R", file, "-t", "f32", "-", "gain", "-9",
               "speed", str(manner.depth), "rate", "-v", str(RATE), *POLISH]
    return np.frombuffer(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout, "f4")


def _trim(sentence):
    """Cuts off the silence that Festival puts around a sentence."""
    margin = round(0.04 * RATE)
    heard = np.flatnonzero(np.abs(sentence) > SILENCE * dsp.peak(sentence))
    kept = sentence[max(heard[0] - margin, 0):heard[-1] + margin]
    rise = dsp.ease(np.arange(len(kept)) / (margin / 2))
    return kept * rise * rise[::-1]


def _silence(seconds):
    return np.zeros(round(seconds * RATE))
