#!/usr/bin/env python3
"""Holds the tree to its layers, as the architecture page draws them: reads every include of the
engine, the handlers, the window's description and the entry point, and the compile commands of the
handlers and the description, and names each include that breaks a rule. Exits 1 if one does.

Usage: check_layers.py SOURCE_DIR COMPILE_COMMANDS"""
import json
import os
import re
import sys

source_dir, compile_commands = sys.argv[1], sys.argv[2]

# What each part may include besides its own files. The Qt side's folders stand in layers: words
# and pictures at the bottom, start above words, the three kinds of control above words and
# pictures, the form on top.
MAY_INCLUDE = {
    "runtime/interface": set(),
    "runtime/formats": set(),
    "runtime/qt/words": {"runtime/interface"},
    "runtime/qt/pictures": {"runtime/interface", "runtime/formats", "runtime/qt/words"},
    "runtime/qt/start": {"runtime/interface", "runtime/qt/words"},
    "runtime/qt/label": {"runtime/interface", "runtime/qt/words", "runtime/qt/pictures"},
    "runtime/qt/list": {"runtime/interface", "runtime/qt/words", "runtime/qt/pictures"},
    "runtime/qt/image": {"runtime/interface", "runtime/qt/words", "runtime/qt/pictures"},
    "runtime/qt/form": {"runtime/interface", "runtime/formats", "runtime/qt/words", "runtime/qt/pictures",
                        "runtime/qt/start", "runtime/qt/label", "runtime/qt/list", "runtime/qt/image"},
    "window": {"runtime/interface"},
    "solver": {"runtime/interface", "window"},
    "app": {"runtime/interface", "solver", "window"},
}
# Parts that must see no Qt at all: neither its headers, nor its include path.
WITHOUT_QT = ["runtime/interface", "runtime/formats", "window", "solver"]

faults = []


def part_of(path):
    return max((part for part in MAY_INCLUDE if path == part or path.startswith(part + "/")), key=len, default=None)


def unit_of(path):
    return os.path.splitext(path)[0]


includes = {}
for part in MAY_INCLUDE:
    for folder, _, files in os.walk(os.path.join(source_dir, part)):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), source_dir)
            if part_of(path) != part:
                continue
            with open(os.path.join(source_dir, path), encoding="utf-8") as text:
                source = text.read()
            quoted = re.findall(r'^\s*#\s*include\s+"([^"]+)"', source, re.M)
            angled = re.findall(r"^\s*#\s*include\s+<([^>]+)>", source, re.M)
            includes[path] = quoted
            for included in quoted:
                wanted = part_of(included)
                if wanted is None or (wanted != part and wanted not in MAY_INCLUDE[part]):
                    faults.append(f"{path} includes {included}, which {part}/ may not include")
            if part in WITHOUT_QT:
                for header in angled:
                    if re.match(r"Q[A-Za-z]*($|/)|qt", header):
                        faults.append(f"{path} includes the Qt header <{header}>, and {part}/ sees nothing of Qt")

# No unit (a header and its source) includes, however far round, a unit that includes it.
graph = {}
for path, quoted in includes.items():
    graph.setdefault(unit_of(path), set()).update(unit_of(i) for i in quoted if unit_of(i) != unit_of(path))
state = {}


def visit(unit, trail):
    if state.get(unit) == "done":
        return
    if state.get(unit) == "open":
        faults.append("units include one another in a circle: " + " -> ".join(trail[trail.index(unit):] + [unit]))
        return
    state[unit] = "open"
    for other in sorted(graph.get(unit, ())):
        visit(other, trail + [unit])
    state[unit] = "done"


for unit in sorted(graph):
    visit(unit, [])

# The build, not habit, keeps Qt out of the parts without it: none is compiled with Qt's include path.
with open(compile_commands, encoding="utf-8") as commands:
    entries = json.load(commands)
compiled = 0
for entry in entries:
    path = os.path.relpath(entry["file"], source_dir)
    if part_of(path) in WITHOUT_QT:
        compiled += 1
        command = entry.get("command", " ".join(entry.get("arguments", [])))
        if re.search(r"(-isystem|-I)\s*\S*/qt6\b", command):
            faults.append(f"{path} is compiled with Qt's include path")
if compiled == 0:
    faults.append("no file of " + ", ".join(WITHOUT_QT) + " is in the compile commands")

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"ok: {len(includes)} files keep to their layers, no units include one another in a circle, and "
      f"{compiled} files of {', '.join(WITHOUT_QT)} are compiled without Qt")
