"""Watches a list of a running program over the accessibility bus, and, asked to, listens to the
keyboard as every screen reader does. Usage: watch_list.py PID NAME OUTPUT [--listen]

Writes to OUTPUT, a line each:
  "ready" once the list is found (and the listeners are registered);
  "list TEXT focused" or "list TEXT unfocused" whenever the list's text or focus changes;
  with --listen, "heard CODE TEXT" for each key pressed that the keyboard listener is told of: its
  key code and the text the program reported for it;
  with --listen, "shown NAME" for each accessible the program shows, such as the notice of an
  answer, which screen readers speak wherever the focus is.

A screen reader registers a keyboard listener and listeners of the program's events; Qt hands the
keys to the readers once any event listener is registered, so --listen registers both."""

import sys

import pyatspi
from bus_tree import descendants, program_window
from gi.repository import GLib

# How often the list is read: often enough to see each number typed, rarely enough to leave the
# program alone.
POLL_MILLISECONDS = 20


class Watcher:
    def __init__(self, pid, name, output, listen):
        self.pid, self.name, self.output, self.listen = pid, name, output, listen
        self.list = None
        self.last = None
        self.last_error = None

    def write(self, line):
        self.output.write(line + "\n")
        self.output.flush()

    def find_list(self):
        window = program_window(self.pid)
        if window is None:
            return None
        for accessible in descendants(window):
            if accessible.getRole() == pyatspi.ROLE_COMBO_BOX and accessible.name == self.name:
                return accessible
        return None

    def heard(self, event):
        if event.type == pyatspi.KEY_PRESSED_EVENT:
            self.write("heard %d %s" % (event.hw_code, event.event_string))
        return False  # the key goes on to the program, as a screen reader lets the keys it has no use for

    def shown(self, event):
        if event.detail1:
            self.write("shown %s" % event.source.name)

    def start_listening(self):
        pyatspi.Registry.registerKeystrokeListener(self.heard, mask=pyatspi.allModifiers(),
                                                   kind=(pyatspi.KEY_PRESSED_EVENT,))
        pyatspi.Registry.registerEventListener(self.shown, "object:state-changed:showing")

    def poll(self):
        try:
            self.read()
        except Exception as error:  # the program may be busy or gone; the test tells which
            if str(error) != self.last_error:
                self.last_error = str(error)
                self.write("error %s" % error)
        return True

    def read(self):
        if self.list is None:
            self.list = self.find_list()
            if self.list is None:
                return
            if self.listen:
                self.start_listening()
            self.write("ready")
        # The states are kept from the first reading unless the cache is cleared.
        self.list.clearCache()
        text = self.list.queryText()
        focused = self.list.getState().contains(pyatspi.STATE_FOCUSED)
        now = (text.getText(0, text.characterCount), focused)
        if now != self.last:
            self.last = now
            self.write("list %s %s" % (now[0], "focused" if focused else "unfocused"))


def main():
    pid, name, path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    listen = "--listen" in sys.argv[4:]
    with open(path, "w", encoding="utf-8") as output:
        watcher = Watcher(pid, name, output, listen)
        GLib.timeout_add(POLL_MILLISECONDS, watcher.poll)
        pyatspi.Registry.start()


if __name__ == "__main__":
    main()
