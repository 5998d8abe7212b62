#!/usr/bin/env python3
"""Checks the include structure of the program's sources (tests and benchmarks aside).

Every folder of code is a room, listed below from the bottom up. A file may include:
  - a file of its own room, as long as no circle of units forms inside the room (a unit is a
    header and its source: A.cpp including B.h and B.h including A.h is a circle);
  - a file of a room listed before its own, unless the two stand side by side (SIDE_BY_SIDE).
Every include of a file of ours names it from the top of the tree in quotes
("datafile/io/AtomicFile.h"); angle brackets are for the system's and the libraries' headers.
The libraries' links (CMakeLists.txt) keep the layers apart as well; this check also sees the
rooms inside a layer.

Usage: tools/check-includes.py [ROOT]   exit 0 when clean, 1 with one line per fault.
"""

import os
import re
import sys

# The rooms, from the bottom up. A room is a folder; its files are those directly in it.
ROOMS = [
    "text",
    "scoring",
    "datafile/io",
    "datafile/settings",
    "datafile/format",
    "datafile/sheets",
    "datafile/tables",
    "datafile/class",
    "datafile/import",
    "datafile/verify",
    "datafile",
    "graphics/pdf",
    "graphics",
    "shell/services",
    "shell/controls",
    "shell/about",
    "shell/help",
    "shell/newfile",
    "shell/printing",
    "shell/checking",
    "shell/mainwindow",
    "shell/app",
    "cli",
]
# Wings that stand side by side use each other no more than they would a room above: no room of
# one wing includes a room of another wing of its group. A wing is a room with the rooms inside
# it. The data files and the pictures both stand on the scoring (shell -> graphics -> scoring,
# shell -> datafile -> scoring), and the windows of the shell on its services and controls.
SIDE_BY_SIDE = [
    ["datafile", "graphics"],
    ["shell/about", "shell/help", "shell/newfile", "shell/printing", "shell/checking"],
]

# Folders whose code is not the program's: the tests, the benchmarks and what builds it. Every
# other folder that holds code must be a room, so that new code cannot slip past the check.
NOT_ROOMS = {"tests", "bench", "tools", "packaging", "data", "docs"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLE_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.M)


def rank_of(room):
    return ROOMS.index(room)


def unit_of(path):
    return os.path.splitext(path)[0]


def wing_of(room, group):
    """The wing of `group` that holds `room`, or None."""
    return next((wing for wing in group if room == wing or room.startswith(wing + "/")), None)


def beside(room, target):
    """True when the two rooms lie in different wings of one group of SIDE_BY_SIDE."""
    for group in SIDE_BY_SIDE:
        wings = (wing_of(room, group), wing_of(target, group))
        if None not in wings and wings[0] != wings[1]:
            return True
    return False


def ours_in_angles(text, sources):
    """The headers of ours that `text` includes with angle brackets."""
    tops = {room.split("/")[0] for room in ROOMS}
    return [name for name in ANGLE_INCLUDE.findall(text)
            if name in sources or name.split("/")[0] in tops]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), ".."))
    faults = []
    sources = {}
    texts = {}
    for room in ROOMS:
        folder = os.path.join(root, room)
        for name in sorted(os.listdir(folder)):
            if name.endswith((".h", ".cpp")):
                path = f"{room}/{name}"
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    texts[path] = f.read()
                sources[path] = INCLUDE.findall(texts[path])
    faults += folders_outside_the_rooms(root)
    for path, text in texts.items():
        for included in ours_in_angles(text, sources):
            faults.append(f"{path}: <{included}> is a file of ours: include it as \"{included}\"")
    unit_arrows = {}
    for path, includes in sources.items():
        room = os.path.dirname(path)
        for included in includes:
            if included not in sources:
                faults.append(f"{path}: \"{included}\" does not name a file of ours from the top "
                              "of the tree")
                continue
            target = os.path.dirname(included)
            if target == room:
                if unit_of(included) != unit_of(path):
                    unit_arrows.setdefault(unit_of(path), set()).add(unit_of(included))
                continue
            if beside(room, target):
                faults.append(f"{path}: includes \"{included}\" of {target}/, a room beside "
                              f"{room}/")
            elif rank_of(target) > rank_of(room):
                faults.append(f"{path}: includes \"{included}\" of {target}/, a room above "
                              f"{room}/")
    faults += circles(unit_arrows)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def folders_outside_the_rooms(root):
    """One line for each folder of code that is not listed as a room."""
    found = []
    for folder, subfolders, names in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, "/")
        top = relative.split("/")[0]
        if relative != "." and (top in NOT_ROOMS or top.startswith((".", "build"))):
            subfolders[:] = []
            continue
        if relative != "." and relative not in ROOMS and any(
                name.endswith((".h", ".cpp")) for name in names):
            found.append(f"{relative}/: holds code but is not a room of tools/check-includes.py")
    return found


def circles(arrows):
    """One line for each circle of units found by a depth-first walk."""
    found = []
    state = {}

    def walk(unit, trail):
        state[unit] = "open"
        for target in sorted(arrows.get(unit, ())):
            if state.get(target) == "open":
                loop = trail[trail.index(target):] + [target]
                found.append("circle of includes: " + " -> ".join(loop))
            elif target not in state:
                walk(target, trail + [target])
        state[unit] = "done"

    for unit in sorted(arrows):
        if unit not in state:
            walk(unit, [unit])
    return found


if __name__ == "__main__":
    sys.exit(main())
