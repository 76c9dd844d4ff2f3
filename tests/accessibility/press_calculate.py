"""Meets the program over the accessibility bus as a screen reader does: listens, starts the
program, finds its window and its controls, presses the Calculate button through its press action,
and reads the answer that the program announces and shows. Usage: press_calculate.py PROGRAM"""

import subprocess
import sys
import time

import pyatspi
from bus_tree import descendants, program_window
from gi.repository import GLib

# Bounds the waits for the program to come up on the bus and for its announcement; each wait ends
# as soon as what it waits for is there.
PATIENCE_SECONDS = 120


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        GLib.MainContext.default().iteration(False)
        time.sleep(0.1)
    fail("no " + what + " within " + str(PATIENCE_SECONDS) + " seconds")


def only(window, role, name):
    found = [a for a in descendants(window) if a.getRole() == role and a.name == name]
    if len(found) != 1:
        fail("wanted one %s named %r, found %d" % (pyatspi.Role(role).value_nick, name, len(found)))
    return found[0]


def press(button, key):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    presses = [i for i, name in enumerate(names) if name.lower() == "press"]
    if not presses:
        fail("the button %r offers no press action, only %r" % (button.name, names))
    # What a screen reader says after the button's name and role.
    if actions.getKeyBinding(presses[0]) != key:
        fail("the button %r names the key %r" % (button.name, actions.getKeyBinding(presses[0])))
    if not actions.doAction(presses[0]):
        fail("the press action of %r was refused" % button.name)


def caption(label):
    text = label.queryText()
    return text.getText(0, text.characterCount)


def labelled_by(accessible):
    return [relation.getTarget(0).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def check(program, inserted):
    window = wait_for("window of the program on the accessibility bus", lambda: program_window(program.pid))
    if not window.name.startswith("Velmora"):
        fail("the window is named %r" % window.name)

    lists = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    names = sorted(name for a in lists for name in labelled_by(a))
    if names != ["Hours", "Minutes"]:
        fail("the lists are labelled by %r" % names)

    # Only the two buttons that can be seen: the hidden picture stores are not on the bus at all.
    buttons = sorted(a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if buttons != ["Calculate", "Exit"]:
        fail("the push buttons on the bus are %r" % buttons)

    # The same words as the tooltip a sighted user reads on the button.
    for name, description in (("Calculate", "Calculate (Return)"), ("Exit", "Exit (Ctrl+Q)")):
        said = only(window, pyatspi.ROLE_PUSH_BUTTON, name).description
        if said != description:
            fail("the button %r is described as %r, not %r" % (name, said, description))

    answer = only(window, pyatspi.ROLE_STATUS_BAR, "Answer")
    if caption(answer) != "":
        fail("the answer reads %r before any press" % caption(answer))

    press(only(window, pyatspi.ROLE_PUSH_BUTTON, "Calculate"), "Return")
    if caption(answer) != "115 Degrees":
        fail("after the press the answer reads %r" % caption(answer))
    wait_for("announcement of the answer", lambda: ("Answer", "115 Degrees") in inserted or None)
    print("Pressed Calculate and read %r from the answer, which announced it." % caption(answer))


def main():
    # A program learns at its start which events a screen reader listens to, so the listener is
    # there first, as a screen reader is on a desktop before the programs it reads.
    inserted = []
    pyatspi.Registry.registerEventListener(
        lambda event: inserted.append((event.source.name, event.any_data)), "object:text-changed:insert")
    program = subprocess.Popen([sys.argv[1]])
    try:
        check(program, inserted)
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    main()
