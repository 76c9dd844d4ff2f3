"""Presses a push button of a running program through its press action on the accessibility bus,
as a screen reader's user does with the reader's own command. Usage: press_button.py PID NAME"""

import sys

import pyatspi
from bus_tree import descendants


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        for button in descendants(application):
            if button.getRole() == pyatspi.ROLE_PUSH_BUTTON and button.name == name:
                actions = button.queryAction()
                presses = [i for i in range(actions.nActions) if actions.getName(i).lower() == "press"]
                if presses and actions.doAction(presses[0]):
                    return
                sys.exit("the press action of %r was refused or is missing" % name)
    sys.exit("no push button named %r in process %d on the accessibility bus" % (name, pid))


if __name__ == "__main__":
    main()
