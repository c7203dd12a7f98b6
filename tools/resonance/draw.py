"""Draws an invented three-day spectrogram of the Earth's resonances, labelled as a sample."""

import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

SIZE = (960, 540)
LEFT, TOP, RIGHT, BOTTOM = 76, 84, 856, 470  # The plot, in pixels.
HOURS, TOP_HERTZ = 72, 40

# (hertz, half width in hertz, strength)
MODES = ((7.83, 0.9, 1.0), (14.3, 1.2, 0.7), (20.8, 1.4, 0.5), (27.3, 1.6, 0.36), (33.8, 1.8, 0.26))

PANEL, TEXT, DIM, ACCENT, GOLD = "#0c1128", "#eef3ff", "#98a4c4", "#5fe3f0", "#f2cd7a"

# (power, red, green, blue)
RAMP = np.array([(0, 6, 8, 24), (0.14, 22, 20, 70), (0.32, 78, 58, 165), (0.52, 62, 140, 220),
                 (0.72, 95, 227, 240), (0.92, 242, 225, 160), (1.1, 255, 252, 240)])


def wander(random, length, smoothness):
    """Noise of unit deviation that changes over about `smoothness` pixels."""
    kernel = np.hanning(2 * smoothness + 1)
    noise = np.convolve(random.standard_normal(length + 2 * smoothness), kernel, "valid")
    return (noise - noise.mean()) / noise.std()


def spectrogram(width, height):
    random = np.random.default_rng(783)
    hours = np.linspace(0, HOURS, width)
    hertz = np.linspace(TOP_HERTZ, 0, height)[:, None]
    day = np.sin(2 * np.pi * (hours - 9) / 24)

    power = 0.05 + 0.3 * np.exp(-hertz / 1.6) * (1 + 0.25 * wander(random, width, 8))
    for centre, spread, strength in MODES:
        offset = hertz - centre - 0.15 * day - 0.08 * wander(random, width, 30)
        activity = 0.72 + 0.17 * day + 0.06 * wander(random, width, 14)
        power += strength * activity / (1 + (offset / spread) ** 2)
    storms = np.maximum(wander(random, width, 3) + 0.8 * wander(random, width, 40) - 1.5, 0)
    power += 0.2 * storms * np.exp(-hertz / 30)
    return power * (1 + 0.08 * random.standard_normal(power.shape))


def coloured(power):
    # Few enough shades for a palette, which keeps the file small.
    power = np.round(power * 96) / 96
    channels = [np.interp(power, RAMP[:, 0], RAMP[:, channel]) for channel in (1, 2, 3)]
    return Image.fromarray(np.stack(channels, axis=-1).astype(np.uint8))


def label(picture):
    draw = ImageDraw.Draw(picture)

    def write(x, y, text, colour, anchor, size=22, weight="Regular"):
        draw.text((x, y), text, colour, ImageFont.truetype(f"Inter-{weight}.otf", size), anchor)

    def height_of(hertz):
        return BOTTOM - (BOTTOM - TOP) * hertz / TOP_HERTZ

    write(LEFT, 54, "Resonances of the Earth", TEXT, "ls", 30, "SemiBold")
    write(SIZE[0] - 28, 54, "Sample picture, not measured data", GOLD, "rs", 24)
    for hertz in range(0, TOP_HERTZ + 1, 10):
        write(LEFT - 14, height_of(hertz), str(hertz), DIM, "rm")
    write(LEFT - 14, height_of(TOP_HERTZ - 3), "Hz", DIM, "rm")
    for hertz, _, _ in MODES:
        write(RIGHT + 12, height_of(hertz), f"{hertz:.1f} Hz", ACCENT, "lm", 20)
    for hour in range(0, HOURS + 1, 12):
        x = LEFT + (RIGHT - LEFT) * hour / HOURS
        draw.line((x, BOTTOM, x, BOTTOM + 7), DIM)
        write(x, BOTTOM + 18, f"{hour} h", DIM, "mt")


def main(path):
    picture = Image.new("RGB", SIZE, PANEL)
    picture.paste(coloured(spectrogram(RIGHT - LEFT, BOTTOM - TOP)), (LEFT, TOP))
    label(picture)
    picture.quantize(dither=Image.Dither.NONE).save(path, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1])
