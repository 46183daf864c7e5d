#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

"""What a screen reader sees of Squamora: starts the program with Qt's
accessibility bridge switched on, opens the info and the about window, "Fang
bewerten" and the catch log through the menu's accessible actions, and lists
every control of the five windows with its role, name and description, as the
AT-SPI accessibility bus reports them. Exits with 1 when a control lacks a
name or a description. The catch log is one of its own, in a temporary data
folder.

Needs a display and a session bus, for instance:

    dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \\
        /usr/bin/python3 tests/desktop/atspi_dump.py build/src/squamora
"""

import functools
import os
import subprocess
import sys
import tempfile

import pyatspi

import atspi_walk
from atspi_walk import descendants, find_application, press_menu_item, showing_windows

# Roles that carry no meaning of their own for a listener: frames around
# controls, the menu machinery, the window itself.
STRUCTURAL_ROLES = {
    pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW,
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SCROLL_PANE,
}
WAIT_SECONDS = 15
wait_for = functools.partial(atspi_walk.wait_for, seconds=WAIT_SECONDS)


def dump(window):
    """Prints one window's controls; returns those that a listener cannot tell apart."""
    print(f'Fenster "{window.name}" ({window.getRoleName()}): {window.description}')
    unnamed = []
    for node in descendants(window):
        role = node.getRole()
        if role in STRUCTURAL_ROLES:
            continue
        print(f'  {node.getRoleName():<14} name="{node.name}"  description="{node.description}"')
        # A label that holds a result or a message is empty until there is
        # one; its description says what it will hold.
        placeholder = role == pyatspi.ROLE_LABEL and not node.name
        if (not node.name and not placeholder) or not node.description:
            unnamed.append(f'{window.name}: {node.getRoleName()} "{node.name}"')
    return unnamed


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    data = tempfile.TemporaryDirectory()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       XDG_DATA_HOME=data.name, XDG_STATE_HOME=data.name)
    program = subprocess.Popen([os.path.abspath(sys.argv[1])], env=environment)
    try:
        app = wait_for(lambda: find_application(program.pid), "Squamora")
        wait_for(lambda: showing_windows(app) or None, "The main window")
        press_menu_item(app, "Info K-Faktor")
        press_menu_item(app, "Info")
        press_menu_item(app, "Fang bewerten…")
        press_menu_item(app, "Fangbuch…")
        wait_for(lambda: len(showing_windows(app)) >= 5 or None, "The info, about, catch and log windows")
        unnamed = []
        for window in showing_windows(app):
            unnamed += dump(window)
    finally:
        program.terminate()
        program.wait()
        data.cleanup()
    if unnamed:
        print("\nOhne Namen oder Beschreibung:", *unnamed, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
