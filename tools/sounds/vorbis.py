"""Stores clips as Ogg Vorbis, and checks each as it will be heard: after decoding."""

import subprocess
from dataclasses import dataclass

import numpy as np

import dsp
import ogg

# The frames that a long Vorbis block adds. A loop's length must be a multiple of it.
BLOCK = 1024

HEADER_PACKETS = 3
PACKETS_PER_PAGE = 32
SEAM_LIMIT = -70  # The loudest tick allowed at a loop's seam, in decibels below full scale.


@dataclass(frozen=True)
class Encoding:
    rate: int
    quality: float  # On oggenc's scale from -1 to 10.


def store(stereo, encoding, path):
    """Writes the clip and returns its measurements as text."""
    data = _encode(stereo, encoding)
    return _write(data, _decode(data), encoding, path)


def store_loop(stereo, encoding, path):
    """Like `store`, for a clip whose end runs into its start.

    The encoder has to guess what lies beyond the two ends, which leaves a tick in a pure tone. So
    it is given more than one round, and a round is cut out of the middle. Vorbis overlaps each
    block with the one before: closing the round with its own first block makes the seam a joint
    like every other.
    """
    margin = 16
    padded = np.pad(stereo, ((margin * BLOCK, margin * BLOCK), (0, 0)), mode="wrap")
    packets = ogg.read_packets(_encode(padded, encoding))
    blocks = packets[HEADER_PACKETS + margin:][:len(stereo) // BLOCK]
    if not all(map(_is_long_block, blocks)):
        raise ValueError(f"{path.name} has an attack too sharp for a loop")
    data = _assemble(packets[:HEADER_PACKETS], blocks + blocks[:1])

    heard = _decode(data)
    seam = _seam_level(heard)
    if len(heard) != len(stereo) or seam > SEAM_LIMIT:
        raise ValueError(f"{path.name} ticks where it loops")
    return f"{_write(data, heard, encoding, path)}  seam {seam:6.1f}"


def _is_long_block(packet):
    """The bit after the packet's type is its mode, and oggenc's second mode is the long block."""
    return bool(packet[0] & 0b10)


def _assemble(headers, blocks):
    pages = [(headers[:1], 0), (headers[1:], 0)]
    for start in range(0, len(blocks), PACKETS_PER_PAGE):
        packets = blocks[start:start + PACKETS_PER_PAGE]
        # The stream's first block only primes the decoder.
        pages.append((packets, (start + len(packets) - 1) * BLOCK))
    return ogg.write_pages(pages)


def _seam_level(loop):
    """The size of the jump at the seam, in decibels: a third difference sees little else."""
    around = np.concatenate([loop[-3:], loop[:3]])
    return dsp.decibels(dsp.peak(np.diff(around, n=3, axis=0)) / 2)


def _write(data, heard, encoding, path):
    peak = dsp.decibels(dsp.peak(heard))
    if peak > -0.1:
        raise ValueError(f"{path.name} clips")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return (f"{len(heard) / encoding.rate:5.1f} s {len(data) / 1000:4.0f} kB"
            f"  peak {peak:5.1f}  RMS {dsp.decibels(dsp.rms(heard)):5.1f}")


def _encode(stereo, encoding):
    pcm = np.round(stereo * np.iinfo("i2").max).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={encoding.rate}",
               f"--serial={ogg.SERIAL}", f"--quality={encoding.quality}", "--output=-", "-"]
    return _pipe(command, pcm)


def _decode(data):
    pcm = _pipe(["sox", "-t", "ogg", "-", "-t", "f32", "-"], data)
    return np.frombuffer(pcm, "f4").reshape(-1, 2)


def _pipe(command, data):
    return subprocess.run(command, input=data, check=True, stdout=subprocess.PIPE).stdout
