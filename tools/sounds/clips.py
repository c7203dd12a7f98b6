"""Which clips there are, gathered from the catalogue and the data files beside this module."""

import csv
import tomllib
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import bells
import dsp
import tones
import voice
from vorbis import Encoding

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / "content"
CATALOGUE = CONTENT / "bucket" / "ActivationsNew.csv"
AUDIO = CONTENT / "audio"

LOOP = Encoding(dsp.RATE, quality=6)
EFFECT = Encoding(dsp.RATE, quality=4)
SPEECH = Encoding(voice.RATE, quality=2)

VOICE_OVER_SPEAKER = "Ithane"


@dataclass(frozen=True)
class Clip:
    name: str  # The path below the audio folder, without its extension.
    render: Callable  # Gives the samples.
    encoding: Encoding
    loops: bool = False

    @property
    def path(self):
        path = (AUDIO / f"{self.name}.ogg").resolve()
        if not path.is_relative_to(AUDIO):
            raise ValueError(f"{self.name} leads out of the audio folder")
        return path


def every_clip():
    with CATALOGUE.open(encoding="utf-8-sig", newline="") as file:
        rows = [row for row in csv.DictReader(file) if row["Name"]]
    return [*_loops(rows), *_speech(rows), *_effects()]


def _read(name):
    return tomllib.loads((HERE / name).read_text(encoding="utf-8"))


def _loops(rows):
    recipes = _read("tones.toml")
    for row in rows:
        if row["Audio"] not in recipes and not (AUDIO / f"{row['Audio']}.ogg").exists():
            raise ValueError(f"{row['Name']}: {row['Audio']} has neither a recipe nor a file")
    for name, recipe in recipes.items():
        yield Clip(name, partial(tones.render, tones.Tone(name, **recipe)), LOOP, loops=True)


def _speech(rows):
    script = _read("speech.toml")
    lines = {speaker: dict(own) for speaker, own in script["lines"].items()}
    lines.setdefault(VOICE_OVER_SPEAKER, {}).update(
        (f"{row['Name']}_voiceText", row["Voice"]) for row in rows
        if row["Voice"] not in ("", "Null"))
    for speaker, own in lines.items():
        manner = voice.Manner(**script["speakers"][speaker])
        for name, text in own.items():
            yield Clip(name, partial(voice.render, text, manner, script["lexicon"]), SPEECH)


def _effects():
    for number, notes in enumerate(bells.SONGS, start=1):
        yield Clip(f"Stars/Song{number:02}", partial(bells.song, notes), EFFECT)
    for number, (low, high) in enumerate(bells.CLICKS, start=1):
        yield Clip(f"Clicks/Open{number:02}", partial(bells.click, low, high), EFFECT)
        yield Clip(f"Clicks/Back{number:02}", partial(bells.click, high, low), EFFECT)
