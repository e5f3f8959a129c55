#!/usr/bin/env python3
"""Writes the default settings file of model 7800, data/FlashDrive/c_qtx7x2x.dft,
from the installation described below.

    python3 tools/installation/MakeInstallation.py > data/FlashDrive/c_qtx7x2x.dft
    python3 tools/installation/MakeInstallation.py --check data/FlashDrive/c_qtx7x2x.dft

With --check it writes nothing and fails when the file differs from what it
would write.

ELEMENTS lists the elements in the order of the element list. Each has a
name of this table (its alias when it has one), its kind ("eid"), its
language section ("ttl") and the settings written into its "element" group;
the generator numbers the elements ("rf") in table order and writes links
between elements (ref("TA")) as element numbers. A new element is added by
adding one entry (at the end keeps every element number).

Lists of related objects ("rellist") are positional: one state byte per item
of the list in element order, and which controls an element lists depends on
its kind. CONTROLS says, per kind, which controls each element owns and to
which lists they belong; the generator builds every list from it, so the
bytes of a list follow the elements whatever is added:

- a phase of a process drives the phase items (actuators of relay outputs,
  monitors of switches, tanks and measurements) that its fixed on-list and
  off-list do not name: PROCESSES gives, per phase, the outputs switched on
  and the monitors armed, by element name;
- the alarm relay and the display's alarm message list take the alarm items
  (every monitor): ALARM_RELAY gives the ones the relay reports, the list
  shows them all, each enabled with auto-reset (FF, as the list builds its
  items), so that an alarm that went turns into a went message;
- the unit takes the components it controls, the installation its unit, each
  chosen with every enable bit (7F, as both build their items).
"""

import sys

# Reference codes that the fixed on-lists and off-lists of the RO phases name.
STORAGE_TANK, STATUS_SWITCH, PERMEATE_VALVE, REGENERATION_INPUT = 1100, 1013, 2102, 1008
OFF_LIST = (2100, 2101, 2104, 2103, 1100, 2110, 2112, 2111, 2113, 2200, 1003, 1009, 1010, 1011, 1004, 1006,
            1005, 1000, 1008, 36, 37, 11, 12, 21, 22, 16, 17, 31, 32, 41, 42)

# Controls of an element, by kind: (role, reference code, lists it belongs to).
# "phase": a phase item; "alarm": an alarm item; "unit": a component a unit
# can control; "installation": a unit of an installation. Roles name the
# control: "out" the output, "mon" the monitor of a switch, tank or detector,
# "min" and "max" a measurement's limit monitors, "ref" the element itself.
PHASE, ALARM, UNIT, INSTALLATION = "phase", "alarm", "unit", "installation"


def relay(code):
    return [("ref", None, {UNIT}), ("out", code, {PHASE})]


def switch(code):
    return [("ref", None, {UNIT}), ("mon", code, {PHASE, ALARM})]


def measurement(code):
    return [("ref", None, {UNIT}), ("min", code + 1, {PHASE, ALARM}), ("max", code + 2, {PHASE, ALARM})]


def detector():
    return [("mon", None, {ALARM})]


CONTROLS = {
    1: detector(),
    3: detector(),
    4: detector(),
    5: [],
    7: [],
    13: [],
    15: [("mon", None, {ALARM})],
    16: [("ref", None, {INSTALLATION})],
    20: measurement(10),
    21: measurement(10),
    25: measurement(20),
    30: relay(2103),
    31: relay(2100),
    32: relay(2101),
    33: relay(2102),
    61: switch(1004),
    68: [("ref", None, {UNIT}), ("mon", STORAGE_TANK, {PHASE, ALARM})],
    69: switch(REGENERATION_INPUT),
    90: measurement(30),
    94: measurement(40),
    # Media: the e-mail's network monitor and the card monitor are alarm
    # items; the logs are the media's own.
    70: [("mon", None, {ALARM})],
    71: [],
    72: [("mon", None, {ALARM})],
    73: [],
    74: [],
    75: [],
}


class Ref:
    """A link to another element, written as its element number."""

    def __init__(self, name):
        self.name = name


def ref(name):
    return Ref(name)


def hwif(type_, number):
    return [("hwif", [("hwn", number), ("hwt", type_)])]


# Channel types of "hwt".
RELAY, INPUT, CURRENT_IN, CONDUCTIVITY, TEMPERATURE, BACKLIGHT = 1, 3, 4, 5, 6, 12

# Each element: (name, eid, ttl, settings). Settings are (key, value) pairs in
# the order of the element's settings group; a value that is a list is a
# group. "rf", the lists of related objects ("rellist") and the unit's
# "processlist" are written by the generator.
ELEMENTS = [
    # The power failure first: the start-up record of every alarm log and the
    # start-up message of the display are the first alarm item's.
    ("power", 1, "PF", []),
    ("IV", 31, "IV", [("als", "IV"), ("na", "IV")] + hwif(RELAY, 1)),
    ("PU", 30, "PU", [("als", "PU"), ("na", "PU")] + hwif(RELAY, 2)),
    # Switched by the permeate conductivity while production demands it:
    # above 50 uS/cm for 2 s the permeate goes to the drain, below it for
    # 10 s back to the tank.
    ("PV", 33, "PV", [("als", "PV"), ("na", "PV")] + hwif(RELAY, 3)
     + [("limit", 50), ("on", 2), ("off", 10), ("cmlink", ref("CM"))]),
    ("FV", 32, "CV", [("als", "FV"), ("na", "FV")] + hwif(RELAY, 4)),
    ("AL", 5, "AL", [("als", "AL"), ("na", "AL")] + hwif(RELAY, 5)),
    # Normally closed: an open input is low pressure. 10 s of it stop the
    # plant, which starts again by itself 1 s after the pressure is back; the
    # alarm relay follows once the switch's restarts are used up.
    ("LP", 61, "LP", [("als", "LP"), ("na", "LP")] + hwif(INPUT, 1)
     + [("mon", [("prg", "000E"), ("dly", 10), ("dlyo", 1)])]),
    # The high level switch is normally closed (open: full), the low level
    # switch normally open (closed: empty).
    ("TA", 68, "TA", [("als", "TA"), ("na", "TA")] + hwif(INPUT, 0)
     + [("sublist", [("sub", [("ttl", "HL"), ("na", "HL")] + hwif(INPUT, 3)),
                     ("sub", [("ttl", "LL"), ("na", "LL")] + hwif(INPUT, 2))])]),
    ("RE", 69, "RE", [("na", "RE")] + hwif(INPUT, 4)),
    # Kind 21: the conductivity the permeate valve regulates by.
    ("CM", 21, "CMP", [("als", "CM"), ("na", "CM")] + hwif(CONDUCTIVITY, 1)
     + [("max", [("prg", "0002"), ("dly", 10), ("lim", 100)]), ("tmlink", ref("TM"))]),
    # "prog" 3: the sensor is used.
    ("TM", 25, "TM", [("als", "TM"), ("na", "TM")] + hwif(TEMPERATURE, 1) + [("prog", 3)]),
    ("PR", 94, "PR", [("als", "PR"), ("na", "PR")] + hwif(CURRENT_IN, 1) + [("uni", 1)]),
    ("FL", 90, "FL", [("als", "FL"), ("na", "FL")] + hwif(CURRENT_IN, 2)),
    # Data media: e-mail (no mail server until one is set), the serial
    # outputs and the memory card with their logging off, the network
    # settings, and the alarm history on the RAM drive, which always logs.
    # Before the unit: the phase start is a bit of one pass, and a medium's
    # process log sees it only when the unit takes the pass before it.
    ("email", 70, "EMA", [("prop", 0)]),
    ("RS485", 71, "485", []),
    ("card", 72, "SD", [("prop", 0)]),
    ("network", 73, "ETH", []),
    ("history", 74, "HD", []),
    ("RS232", 75, "232", []),
    # The unit after the elements it controls: they are bound to their
    # channels when the unit's restore starts its state, and in every pass
    # they follow the unit's decision at once (the elements take the event
    # from the last to the first).
    ("installation", 15, "RO", [("maint", 1)]),
    ("unit", 16, "ROU", [("sup", 0), ("tklink", ref("TA")), ("rwlink", 0)]),
    ("clock", 4, "CLK", []),
    ("files", 3, "FIL", []),
    ("messages", 7, "LCD", []),
    ("display", 13, "LCM", [("sub", [("ttl", "LD")] + hwif(BACKLIGHT, 1))]),
]

# Outputs of the phases.
FLUSH = {"IV", "FV"}
PRESSURE_FLUSH = {"IV", "PU", "FV"}
PRODUCE = {"IV", "PU"}
# The low-pressure switch, armed while the pump runs; the regeneration input,
# armed in production and the rinses (the unit leaves them for regeneration).
PUMP_WATCH = {"LP"}
REGENERATION = {"RE"}

# The processes of the unit in the order of its "processlist": each with its
# "prop" (0003 enabled and active), its own keys, and its phases: time in
# seconds (None leaves the phase untimed) and the outputs on and monitors
# armed.
PROCESSES = [
    ("production", "0003", [], [
        # Flush at feed pressure, then with the pump, then the permeate to the
        # drain until production sends it to the tank.
        (10, FLUSH | REGENERATION),
        (10, PRESSURE_FLUSH | PUMP_WATCH | REGENERATION),
        (10, PRODUCE | {"PV"} | PUMP_WATCH | REGENERATION),
        (None, PRODUCE | {"PV"} | {"CM.max"} | PUMP_WATCH | REGENERATION),
        (10, PRESSURE_FLUSH | PUMP_WATCH | REGENERATION),
    ]),
    ("rinse", "0003", [], [
        (10, FLUSH | {"PV"} | REGENERATION),
        (10, PRESSURE_FLUSH | {"PV"} | PUMP_WATCH | REGENERATION),
        (300, FLUSH | {"PV"} | REGENERATION),
    ]),
    ("standby interval rinse", "0003", [("intt", 8), ("intu", 1)], [
        (10, FLUSH | {"PV"} | REGENERATION),
        (10, PRESSURE_FLUSH | {"PV"} | PUMP_WATCH | REGENERATION),
        (300, FLUSH | {"PV"} | REGENERATION),
    ]),
    ("production interval rinse", "0003", [("intt", 8), ("intu", 1)], [
        (10, FLUSH | {"PV"} | REGENERATION),
        (10, PRESSURE_FLUSH | {"PV"} | PUMP_WATCH | REGENERATION),
        (300, FLUSH | {"PV"} | REGENERATION),
    ]),
    ("maintenance", None, [], [
        # The maintenance stop drives nothing; then a flush, a pressure flush
        # with the permeate to the drain, and a last flush.
        (None, set()),
        (60, FLUSH | {"PV"}),
        (10, PRESSURE_FLUSH | {"PV"} | PUMP_WATCH),
        (10, FLUSH | {"PV"}),
    ]),
    ("standby", None, [], [(None, set())]),
    ("switched off", None, [], [(None, set())]),
    ("alarm", None, [], [(None, set())]),
    ("regeneration", None, [], [(None, set())]),
]

# The fixed on-lists and off-lists of the phases, by process.
FIXED_LISTS = {
    "production": ({STORAGE_TANK, STATUS_SWITCH}, set()),
    "rinse": ({STORAGE_TANK, STATUS_SWITCH}, set()),
    "standby interval rinse": ({STORAGE_TANK, STATUS_SWITCH}, set()),
    "production interval rinse": ({STORAGE_TANK, STATUS_SWITCH}, set()),
    "maintenance": ({STATUS_SWITCH}, set()),
    "standby": ({PERMEATE_VALVE, STATUS_SWITCH}, set(OFF_LIST)),
    "switched off": ({PERMEATE_VALVE, STATUS_SWITCH}, set(OFF_LIST)),
    "alarm": (set(), {2100, 2101, 2102, 2104, 2103, 2110, 2112, 2111, 2113, 2200}),
    "regeneration": ({STATUS_SWITCH, PERMEATE_VALVE, REGENERATION_INPUT}, set(OFF_LIST) - {REGENERATION_INPUT}),
}
# The maintenance stop's own lists are empty.
MAINTENANCE_STOP_LISTS = (set(), set())

# The process alarms that switch the alarm relay, with the relay's auto reset
# (the relay drops when the alarm goes), since both alarms reset themselves.
ALARM_RELAY = {"LP": 0x81, "CM.max": 0x81}
# The state byte of an alarm the display lists (enabled, auto-reset) and of a
# component or unit chosen (every enable bit).
LISTED_ALARM = 0xFF
CHOSEN = 0x7F


def controls():
    """Every control of the element list in order: (element name, role, code, lists)."""
    result = []
    for name, eid, _, _ in ELEMENTS:
        if eid not in CONTROLS:
            sys.exit(f"MakeInstallation: no controls known for element kind {eid} ({name})")
        for role, code, lists in CONTROLS[eid]:
            result.append((name, role, code, lists))
    return result


def control_key(name, role):
    """The name of a control in the tables: a measurement's limit monitors as
    "CM.min" and "CM.max", every other control by its element's name."""
    return f"{name}.{role}" if role in ("min", "max") else name


def state_bytes(list_name, chosen):
    """The "r" lines of a list of the controls in list_name; chosen maps a
    control's key to its state byte."""
    known = {control_key(name, role) for name, role, _, lists in controls() if list_name in lists}
    for key in chosen:
        if key not in known:
            sys.exit(f"MakeInstallation: {key} is not an item of the {list_name} list")
    return [("r", f"{chosen.get(control_key(name, role), 0):02X}")
            for name, role, _, lists in controls() if list_name in lists]


def phase_bytes(process, on, fixed):
    """The "rellist" of one phase: the visible phase items (those the fixed
    lists do not name) in element order, 01 for an item switched on."""
    on_list, off_list = fixed
    items = [(name, role, code) for name, role, code, lists in controls() if PHASE in lists]
    keys = {control_key(name, role) for name, role, _ in items}
    for key in on:
        if key not in keys:
            sys.exit(f"MakeInstallation: {process} drives {key}, which is no phase item")
    rellist = []
    for name, role, code in items:
        if code in on_list or code in off_list:
            if control_key(name, role) in on:
                sys.exit(f"MakeInstallation: {process}: {control_key(name, role)} is fixed by the phase")
            continue
        rellist.append(("r", "01" if control_key(name, role) in on else "00"))
    return rellist


def process_group(process, prop, keys, phases):
    fixed = FIXED_LISTS[process]
    subs = []
    for index, (time, on) in enumerate(phases):
        lists = MAINTENANCE_STOP_LISTS if process == "maintenance" and index == 0 else fixed
        sub = [("rellist", phase_bytes(process, on, lists))]
        if time is not None:
            sub.append(("time", time))
        subs.append(("sub", sub))
    group = [("sublist", subs)]
    if prop is not None:
        group.append(("prop", prop))
    return ("process", group + keys)


def element_groups():
    numbers = {name: number for number, (name, _, _, _) in enumerate(ELEMENTS, start=1)}
    if len(numbers) != len(ELEMENTS):
        sys.exit("MakeInstallation: two elements of one name")
    all_alarms = {control_key(name, role): LISTED_ALARM for name, role, _, lists in controls() if ALARM in lists}
    groups = []
    for name, eid, ttl, settings in ELEMENTS:
        group = [("ttl", ttl), ("eid", eid), ("rf", numbers[name])]
        for key, value in settings:
            if isinstance(value, Ref):
                if value.name not in numbers:
                    sys.exit(f"MakeInstallation: {name} links the unknown element {value.name}")
                value = numbers[value.name]
            group.append((key, value))
        if eid == 15:
            group.insert(3, ("rellist", state_bytes(INSTALLATION, {"unit": CHOSEN})))
        elif eid == 16:
            units = {control_key(n, role): CHOSEN for n, role, _, lists in controls() if UNIT in lists}
            group.insert(3, ("rellist", state_bytes(UNIT, units)))
            group.insert(4, ("processlist", [process_group(*process) for process in PROCESSES]))
        elif eid == 5:
            group.append(("rellist", state_bytes(ALARM, ALARM_RELAY)))
        elif eid == 7:
            group.append(("rellist", state_bytes(ALARM, all_alarms)))
        groups.append(("element", group))
    return groups


def write(lines, key, value):
    if isinstance(value, list):
        lines.append(f"<{key}>")
        for child_key, child_value in value:
            write(lines, child_key, child_value)
        lines.append(f"</{key}>")
    else:
        lines.append(f"<{key}>{value}</{key}>")


def text():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<data>"]
    for key, value in [
        ("lan", [("value", 0), ("text", "English"), ("file", "c_english.lan")]),
        ("sec_codes", [("codx", 8), ("menu", 0), ("proc", 0), ("pw", "?")]),
        ("servicenr", [("sn", "?")]),
        ("clock", [("time", 1), ("date", 0)]),
        ("alias", [("cmp", "?")]),
        ("element_list", element_groups()),
    ]:
        write(lines, key, value)
    lines.append("</data>")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2], encoding="utf-8", newline="") as file:
            if file.read() != text():
                sys.exit(f"MakeInstallation: {sys.argv[2]} is not what the table gives; run the generator")
        return
    if len(sys.argv) != 1:
        sys.exit("usage: MakeInstallation.py [--check FILE]")
    sys.stdout.write(text())


main()
