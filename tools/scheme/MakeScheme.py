#!/usr/bin/env python3
"""Writes the scheme file of the default installation,
data/FlashDrive/c_scheme.xml, from the plant described below.

    python3 tools/scheme/MakeScheme.py > data/FlashDrive/c_scheme.xml

Every item has a name; the file numbers the items in the order they are
listed here and writes their neighbours ("o1".."o4") as numbers. Pipes are
given by their two ends. The flow passes a valve or pump towards its first
neighbour, the RO module sends permeate to its first and concentrate to its
second neighbour, the three-way valve sends the flow to its first neighbour
while its output is on and to its second while it is off, and the tank feeds
its first neighbour.

The plant: raw water enters at the left through the inlet valve (IV), passes
the temperature (TM) and the low-pressure switch (LP) to the high-pressure
pump (PU) and the feed pressure (PR) into the RO module. The permeate passes
its conductivity (CM) and flow (FL) to the permeate valve (PV), which sends
it down into the product tank (TA) or, while it is on, on to the drain. The
concentrate leaves the module through the flush valve (FV) into the sewer.
The alarm lamp (AL) stands apart at the top right.
"""

import sys

# Item types of the scheme file.
PIPE, JUNCTION, RO_MODULE, SEWER = 1, 7, 10, 11
VALVE, PUMP, TANK, MEASUREMENT, SWITCH, LAMP, VALVE_3WAY = 20, 21, 22, 23, 24, 25, 27

# Item flags: a source of water or raw water that carries its own flow.
WATER_SOURCE = 0x10 | 0x100
RAW_WATER_SOURCE = 0x80 | 0x800

# Symbol orientations: sensors and switches above the pipe (2) or below it
# (3); valves and pumps as drawn (0) or mirrored (1).
ABOVE, BELOW = 2, 3

Y_FEED = 200          # the feed and permeate line
Y_CONCENTRATE = 360   # the concentrate line
ABOVE_PIPE = Y_FEED - 15  # a sensor or switch whose line ends on the pipe
BELOW_PIPE = Y_FEED + 16

ITEMS = []


def item(name, type_, links=(), **keys):
    ITEMS.append((name, type_, list(links), keys))


def pipe(name, start, end, links, **keys):
    """A pipe from start to end, horizontal or vertical."""
    (x1, y1), (x2, y2) = start, end
    if y1 == y2:
        orientation, length = (0, x2 - x1) if x2 > x1 else (1, x1 - x2)
    elif x1 == x2:
        orientation, length = (3, y2 - y1) if y2 > y1 else (2, y1 - y2)
    else:
        sys.exit(f"MakeScheme: pipe {name} is neither horizontal nor vertical")
    item(name, PIPE, links, x=x1, y=y1, orient=orientation, l=length, **keys)


# Feed line. A valve's or pump's image starts at its point; the pipes end
# under a sensor's or switch's line; a corner is covered by the longer pipe
# reaching 3 pixels beyond the other's centre line.
pipe("raw water", (20, Y_FEED), (70, Y_FEED), ["IV"], c=RAW_WATER_SOURCE)
item("IV", VALVE, ["feed", "raw water"], x=70, y=Y_FEED, als="IV")
pipe("feed", (94, Y_FEED), (230, Y_FEED), ["PU", "IV"])
item("TM", MEASUREMENT, x=140, y=ABOVE_PIPE, orient=ABOVE, als="TM")
item("LP", SWITCH, x=190, y=BELOW_PIPE, orient=BELOW, als="LP")
item("PU", PUMP, ["pressure side", "feed"], x=230, y=Y_FEED, als="PU")
pipe("pressure side", (250, Y_FEED), (346, Y_FEED), ["module", "PU"])
item("PR", MEASUREMENT, x=300, y=ABOVE_PIPE, orient=ABOVE, als="PR")
item("module", RO_MODULE, ["permeate", "concentrate", "pressure side"], x=370, y=Y_FEED)

# Permeate line.
pipe("permeate", (394, Y_FEED), (560, Y_FEED), ["PV", "module"])
item("CM", MEASUREMENT, x=450, y=ABOVE_PIPE, orient=ABOVE, als="CM")
item("FL", MEASUREMENT, x=510, y=BELOW_PIPE, orient=BELOW, als="FL")
item("PV", VALVE_3WAY, ["to drain", "to tank", "permeate"], x=560, y=Y_FEED, als="PV")
pipe("to drain", (576, Y_FEED), (713, Y_FEED), ["drain pipe", "PV"])
pipe("drain pipe", (710, Y_FEED), (710, 272), ["drain", "to drain"])
item("drain", SEWER, x=710, y=280)
pipe("to tank", (568, 208), (568, 270), ["TA", "PV"])
item("TA", TANK, ["product water", "to tank"], x=568, y=270, w=90, h=110, c=WATER_SOURCE, als="TA")
pipe("product water", (613, 370), (700, 370), ["TA"])

# Concentrate line.
pipe("concentrate", (386, 208), (386, Y_CONCENTRATE + 3), ["concentrate to FV", "module"])
pipe("concentrate to FV", (386, Y_CONCENTRATE), (300, Y_CONCENTRATE), ["FV", "concentrate"])
item("FV", VALVE, ["to sewer", "concentrate to FV"], x=276, y=Y_CONCENTRATE, orient=1, als="FV")
pipe("to sewer", (276, Y_CONCENTRATE), (197, Y_CONCENTRATE), ["sewer pipe", "FV"])
pipe("sewer pipe", (200, Y_CONCENTRATE), (200, 392), ["sewer", "to sewer"])
item("sewer", SEWER, x=200, y=400)

# Alarm lamp, with its name (and the value box an actuator may show above
# it) clear of the RO unit's state line at the top of the desktop.
item("AL", LAMP, x=740, y=100, als="AL")


def main():
    numbers = {}
    for number, (name, _, _, _) in enumerate(ITEMS, start=1):
        if name in numbers:
            sys.exit(f"MakeScheme: two items named {name}")
        numbers[name] = number
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<data>"]
    for name, type_, links, keys in ITEMS:
        lines += ["<element>", f"<type>{type_}</type>", f"<nr>{numbers[name]}</nr>"]
        for index, link in enumerate(links, start=1):
            if link not in numbers:
                sys.exit(f"MakeScheme: {name} links the unknown item {link}")
            lines.append(f"<o{index}>{numbers[link]}</o{index}>")
        for key in ("x", "y"):
            lines.append(f"<{key}>{keys[key]}</{key}>")
        if "orient" in keys:
            lines.append(f"<or>{keys['orient']}</or>")
        for key in ("c", "l", "h", "w", "als"):
            if key in keys:
                lines.append(f"<{key}>{keys[key]}</{key}>")
        lines.append("</element>")
    lines.append("</data>")
    sys.stdout.write("\n".join(lines) + "\n")


main()
