"""Reads a running program's window over the accessibility bus as a screen reader does, in one pass,
once the window's answer shows: every accessible with its role, name, description, text and extents
on the screen, and the names of what labels it. Usage: read_window.py PID OUTPUT

Writes to OUTPUT one accessible a line, its fields separated by tabs, the window first:
role, name, description, text, x, y, width, height, labels (separated by "|").
A backslash, tab or line break inside a field is written \\\\, \\t or \\n."""

import sys
import time

import pyatspi
from bus_tree import descendants, program_window
from gi.repository import GLib

# Bounds the wait for the window and its answer to be on the bus; it ends as soon as they are.
PATIENCE_SECONDS = 120


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def answer_shown(window):
    return any(a.getRole() == pyatspi.ROLE_STATUS_BAR and text_of(a) for a in descendants(window))


def labels_of(accessible):
    return [relation.getTarget(0).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def field(value):
    return str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def extents_of(accessible):
    try:
        return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return pyatspi.BoundingBox(0, 0, 0, 0)


def line(accessible):
    extents = extents_of(accessible)
    fields = [accessible.getRoleName(), accessible.name, accessible.description,
              text_of(accessible), extents.x, extents.y, extents.width, extents.height,
              "|".join(labels_of(accessible))]
    return "\t".join(field(value) for value in fields)


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + PATIENCE_SECONDS
    window = None
    while window is None or not answer_shown(window):
        if time.monotonic() > deadline:
            fail("no window of process %d with an answer on the accessibility bus within %d seconds"
                 % (pid, PATIENCE_SECONDS))
        GLib.MainContext.default().iteration(False)
        time.sleep(0.1)
        window = program_window(pid)
    lines = [line(window)] + [line(accessible) for accessible in descendants(window)]
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        output.write("".join(text + "\n" for text in lines))


if __name__ == "__main__":
    main()
