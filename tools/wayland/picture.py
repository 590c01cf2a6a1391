"""Reads a picture of the screen for tools/wayland-check.

  picture.py FILE X Y W H [L T BW BH]

X Y W H: the compositor's output inside the picture; L T BW BH: a block in it
(the meter's window found before) whose cover's green pixels are counted.

Prints, for that area: the white block (the meter's window: its left, top,
width and height, from the rows and columns with at least 40 white pixels),
the share of white, the navy pixels (the meter's type and its "Paused"
marker) and the cover's green pixels, as "key=value" words on one line."""
import sys

from PIL import Image, ImageChops

name, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
block = list(map(int, sys.argv[6:10])) if len(sys.argv) >= 10 else None
r, g, b = Image.open(name).convert("RGB").crop((x, y, x + w, y + h)).split()


def between(channel, low, high):
    return channel.point(lambda v: 255 if low <= v <= high else 0)


def both(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.multiply(out, m)
    return out


def count(mask):
    return mask.histogram()[255]


white = both(between(r, 250, 255), between(g, 250, 255), between(b, 250, 255))
navy = both(between(r, 0, 59), between(g, 0, 59), between(b, 90, 170))
green = both(between(r, 0, 79), between(g, 150, 255), between(b, 0, 79))
rows = white.resize((1, h), Image.BOX).getdata()
columns = white.resize((w, 1), Image.BOX).getdata()
filled_rows = [j for j, v in enumerate(rows) if v * w / 255 >= 40]
filled_columns = [i for i, v in enumerate(columns) if v * h / 255 >= 40]
if filled_rows and filled_columns:
    left, top = filled_columns[0], filled_rows[0]
    width = filled_columns[-1] - left + 1
    height = filled_rows[-1] - top + 1
else:
    left = top = width = height = 0
green_in = 0
if block and block[2] > 0 and block[3] > 0:
    green_in = count(green.crop((block[0], block[1], block[0] + block[2], block[1] + block[3])))
print(f"green_in={green_in} left={left} top={top} width={width} height={height} "
      f"white={count(white) / (w * h):.3f} navy={count(navy)} green={count(green)}")
