"""The program's place on the accessibility bus, as the test scripts beside this file find it."""

import pyatspi


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program_window(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        for window in application:
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
                return window
    return None
