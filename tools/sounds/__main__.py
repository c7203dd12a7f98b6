"""Generates Aurelith's clips. The same sources always give the same files."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatchcase

import clips
import vorbis


def make(clip):
    """Writes one clip and returns its line of the report."""
    samples = clip.render()
    store = vorbis.store_loop if clip.loops else vorbis.store
    return f"{clip.name:54}{store(samples, clip.encoding, clip.path)}"


def main():
    parser = argparse.ArgumentParser(prog="make-sounds", description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], metavar="PATTERN",
                        help="clip names without .ogg; * and ? are wildcards")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(),
                        help="how many clips to make at a time")
    options = parser.parse_args()

    chosen = [clip for clip in clips.every_clip()
              if any(fnmatchcase(clip.name, pattern) for pattern in options.patterns)]
    if not chosen:
        raise ValueError("no clip matches")
    with ProcessPoolExecutor(options.jobs) as pool:
        for line in pool.map(make, chosen):
            print(line, flush=True)


if __name__ == "__main__":
    try:
        main()
    except ValueError as error:
        sys.exit(f"make-sounds: {error}")
