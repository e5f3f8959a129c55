#!/usr/bin/env python3
"""Writes the device's image file, data/FlashDrive/c_images.bmx, from the text
art below.

    python3 tools/images/MakeImages.py > data/FlashDrive/c_images.bmx

Each picture is drawn with one character per pixel (legend in COLOURS); 'X'
in a template is the fill colour of the variant. Every section of the file:
the header "[Name]", a comment line, the kind (1 as drawn, 2 with a turned
copy, 4 with mirrored and turned copies), the width in words of four
pixels, the height in rows, then one line per row of four-digit
hexadecimal words separated by blanks (one digit per pixel, the palette
index).
"""

import sys

COLOURS = {
    '#': 0x0,  # black
    'b': 0x1,  # blue
    'g': 0x2,  # green
    'l': 0x3,  # light grey
    'r': 0x4,  # red
    'm': 0x5,  # magenta
    'o': 0x6,  # orange
    'w': 0x7,  # grey
    'G': 0x8,  # dark green
    'B': 0x9,  # dark blue
    'c': 0xB,  # pale cyan
    'd': 0xC,  # dark grey
    'p': 0xD,  # pale blue
    'y': 0xE,  # yellow
    '.': 0xF,  # white
}

# Flow colours of the variants.
WATER, RAW_WATER, AIR, CHEMICALS = 'g', 'G', 'c', 'm'
CLOSED, DELAY, ERROR = 'w', 'o', 'r'

# Two-way valve: two triangles meeting in the middle; turned for vertical
# pipes.
VALVE = [
    "##....................##",
    "#X##................##X#",
    "#XXX##............##XXX#",
    "#XXXXX##........##XXXXX#",
    "#XXXXXXX##....##XXXXXXX#",
    "#XXXXXXXXX####XXXXXXXXX#",
    "#XXXXXXXXX####XXXXXXXXX#",
    "#XXXXXXX##....##XXXXXXX#",
    "#XXXXX##........##XXXXX#",
    "#XXX##............##XXX#",
    "#X##................##X#",
    "##....................##",
]

# Three-way valve: left (L), right (R) and lower (D) ports; the top is shut.
VALVE_3WAY = [
    "#..............#",
    "##............##",
    "#L#..........#R#",
    "#LL#........#RR#",
    "#LLL#......#RRR#",
    "#LLLL#....#RRRR#",
    "#LLLLL#..#RRRRR#",
    "#LLLLLL##RRRRRR#",
    "#LLLLLL##RRRRRR#",
    "#LLLLL#DD#RRRRR#",
    "#LLLL#DDDD#RRRR#",
    "#LLL#DDDDDD#RRR#",
    "#LL#DDDDDDDD#RR#",
    "#L#DDDDDDDDDD#R#",
    "##DDDDDDDDDDDD##",
    "################",
]

# Measuring probe.
SENSOR = [
    "....####....",
    "..##pppp##..",
    ".#pppppppp#.",
    ".#ppp##ppp#.",
    "#pppp##pppp#",
    "#pppp##pppp#",
    "#pppp##pppp#",
    "#pppp##pppp#",
    ".#ppp##ppp#.",
    ".#pppppppp#.",
    "..##pppp##..",
    "....####....",
]

# Contact, open and closed.
SWITCH_OPEN = [
    "################",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXX#XX#",
    "#XXXXXXXXX##XXX#",
    "#XXXXXXX##XXXXX#",
    "#XXXXX##XXXXXXX#",
    "#X####XXXX####X#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "################",
]
SWITCH_CLOSED = [
    "################",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#X############X#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "#XXXXXXXXXXXXXX#",
    "################",
]

# Pump: a wheel with the delivery direction, pointing right.
PUMP = [
    "....................",
    "......########......",
    "....##XXXXXXXX##....",
    "...##XXXXXXXXXX##...",
    "..##X##XXXXXXXXX##..",
    "..#XX#.##XXXXXXXX#..",
    ".#XXX#...##XXXXXXX#.",
    ".#XXX#.....##XXXXX#.",
    ".#XXX#.......##XXX#.",
    ".#XXX#.........##X#.",
    ".#XXX#.........##X#.",
    ".#XXX#.......##XXX#.",
    ".#XXX#.....##XXXXX#.",
    ".#XXX#...##XXXXXXX#.",
    "..#XX#.##XXXXXXXX#..",
    "..##X##XXXXXXXXX##..",
    "...##XXXXXXXXXX##...",
    "....##XXXXXXXX##....",
    "......########......",
    "....................",
]

# Signal lamp.
ALARM = [
    "................",
    "....########....",
    "...##XXXXXX##...",
    "..##XXXXXXXX##..",
    ".##X#XXXXXX#X##.",
    ".#XXX#XXXX#XXX#.",
    ".#XXXX#XX#XXXX#.",
    ".#XXXXX##XXXXX#.",
    ".#XXXXX##XXXXX#.",
    ".#XXXX#XX#XXXX#.",
    ".#XXX#XXXX#XXX#.",
    ".##X#XXXXXX#X##.",
    "..##XXXXXXXX##..",
    "...##XXXXXX##...",
    "....########....",
    "................",
]

# Drain into the ground.
SEWER = [
    "................",
    "################",
    "#dddddddddddddd#",
    ".#dddddddddddd#.",
    "..#dddddddddd#..",
    "...#dddddddd#...",
    "....#dddddd#....",
    ".....#dddd#.....",
    "......#dd#......",
    "......#dd#......",
    "......#dd#......",
    "......#dd#......",
    "################",
    ".#..#..#..#..#..",
    "#..#..#..#..#..#",
    "................",
]

# Membrane module: pressure tube with the membrane along its axis.
MODULE = (["#" * 48]
          + ["#" + "p" * 46 + "#"] * 6
          + ["#pp" + "BBBBpp" * 7 + "pp#"] * 2
          + ["#" + "p" * 46 + "#"] * 6
          + ["#" * 48])

# Label pointing right.
LABEL = [
    "##################......",
    "#yyyyyyyyyyyyyyyy##.....",
    "#yyyyyyyyyyyyyyyyyy##...",
    "#yyyyyyyyyyyyyyyyyyyy##.",
    "#yyyyyyyyyyyyyyyyyyyyy##",
    "#yyyyyyyyyyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyyyyyyyyy##",
    "#yyyyyyyyyyyyyyyyyyyy##.",
    "#yyyyyyyyyyyyyyyyyy##...",
    "#yyyyyyyyyyyyyyyy##.....",
    "##################......",
]


def fill(art, **colours):
    """The art with each template letter replaced by its colour."""
    rows = []
    for row in art:
        for letter, colour in colours.items():
            row = row.replace(letter, colour)
        rows.append(row)
    return rows


def three_way(left, right, down):
    return fill(VALVE_3WAY, L=left, R=right, D=down)


# Section name, comment, kind, picture; in the order the device reads them.
IMAGES = [
    ("ValveOpenHor", "valve open, water", 2, fill(VALVE, X=WATER)),
    ("ValveOpenHorRW", "valve open, raw water", 2, fill(VALVE, X=RAW_WATER)),
    ("ValveOpenHorAir", "valve open, air", 2, fill(VALVE, X=AIR)),
    ("ValveOpenHorChem", "valve open, chemicals", 2, fill(VALVE, X=CHEMICALS)),
    ("ValveCloseHor", "valve closed", 2, fill(VALVE, X=CLOSED)),
    ("ValveDelay", "valve waiting for its status switch", 2, fill(VALVE, X=DELAY)),
    ("ValveError", "valve status switch error", 2, fill(VALVE, X=ERROR)),
    ("3WayValveStraight", "three-way valve, straight through", 4, three_way(WATER, WATER, '.')),
    ("3WayValveDown", "three-way valve, turned down", 4, three_way(WATER, '.', WATER)),
    ("3WayValveStraightDelay", "three-way valve waiting", 4, three_way(DELAY, DELAY, '.')),
    ("3WayValveStraightError", "three-way valve error", 4, three_way(ERROR, ERROR, '.')),
    ("Sensor", "measuring probe", 1, SENSOR),
    ("SwitchOff", "switch open", 1, fill(SWITCH_OPEN, X=CLOSED)),
    ("SwitchOn", "switch closed", 1, fill(SWITCH_CLOSED, X=WATER)),
    ("SwitchDel", "switch closed, delay running", 1, fill(SWITCH_CLOSED, X=DELAY)),
    ("SwitchNoCheck", "switch not checked", 1, fill(SWITCH_OPEN, X='l')),
    ("PumpOffHor", "pump off", 4, fill(PUMP, X=CLOSED)),
    ("PumpOnHor", "pump on, water", 4, fill(PUMP, X=WATER)),
    ("PumpOnHorRW", "pump on, raw water", 4, fill(PUMP, X=RAW_WATER)),
    ("PumpOnHorAir", "pump on, air", 4, fill(PUMP, X=AIR)),
    ("PumpOnHorChem", "pump on, chemicals", 4, fill(PUMP, X=CHEMICALS)),
    ("PumpError", "pump error", 4, fill(PUMP, X=ERROR)),
    ("AlarmOff", "signal lamp off", 1, fill(ALARM, X='l')),
    ("AlarmOn", "signal lamp on", 1, fill(ALARM, X=ERROR)),
    ("Sewer", "drain", 1, SEWER),
    ("Module", "membrane module", 2, MODULE),
    ("LabelRight", "label pointing right", 4, LABEL),
]


def section(name, comment, kind, art):
    width = len(art[0])
    if width % 4 or any(len(row) != width for row in art):
        sys.exit(f"MakeImages: {name}: rows must be equally long, a multiple of 4")
    if kind != 1 and len(art) % 4:
        sys.exit(f"MakeImages: {name}: kinds 2 and 4 need a height divisible by 4")
    lines = [f"[{name}]", f"{name}: {comment}", str(kind), str(width // 4), str(len(art))]
    for row in art:
        digits = "".join("%X" % COLOURS[c] for c in row)
        lines.append(" ".join(digits[i:i + 4] for i in range(0, width, 4)))
    return lines


def main():
    lines = ["c_images.bmx: pictures of the process scheme"]
    for image in IMAGES:
        lines += section(*image)
    sys.stdout.write("\n".join(lines) + "\n")


main()
