#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
"""Squamora on a Wayland compositor, as a user would use it: the program is
started on Qt's Wayland platform (no X display at all), its main window must
show, a length goes into "Länge/cm", "Gewicht" is pressed and the weight
field is read back, the info and about windows are opened through the menu,
all through the AT-SPI accessibility bus; "Beenden" then ends the program.
The program must not write anything to its error output on the way: a Wayland
compositor places windows itself and hands out the focus itself, and what the
windows ask of it there (a place on the screen, to come to the front) must
not be refused with a warning.

Needs a running compositor (WAYLAND_DISPLAY) and a session bus, for instance:

    dbus-run-session -- /usr/bin/python3 tests/desktop/wayland_compute.py build/src/squamora
"""

import functools
import os
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_EVEN

import pyatspi

import atspi_walk
from atspi_walk import descendants, find_application, press_menu_item, showing_windows

WAIT_SECONDS = 20
LENGTH_CM = "50"
wait_for = functools.partial(atspi_walk.wait_for, seconds=WAIT_SECONDS)


def control(app, role, name):
    for node in descendants(app):
        if node.getRole() == role and node.name == name:
            return node
    raise SystemExit(f'FAIL: no control "{name}" of the role {role}')


def text_of(field):
    return field.queryText().getText(0, -1)


def showing_main_window(app):
    for window in showing_windows(app):
        if window.name == "Squamora":
            return window
    return None


def expected_weight(k_text, length_text):
    """K × L³ / 100 rounded to a whole number, from the texts in the window."""
    k = Decimal(k_text.replace(",", "."))
    weight = k * Decimal(length_text) ** 3 / 100
    return str(weight.quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def compute(app):
    window = wait_for(lambda: showing_main_window(app), "The main window")
    print(f'main window "{window.name}" is showing')
    k_field = control(window, pyatspi.ROLE_TEXT, "K-Faktor")
    length_field = control(window, pyatspi.ROLE_TEXT, "Länge in Zentimetern")
    weight_field = control(window, pyatspi.ROLE_TEXT, "Gewicht in Gramm")
    weight_button = control(window, pyatspi.ROLE_PUSH_BUTTON, "Gewicht")
    k_text = wait_for(lambda: text_of(k_field) or None, "The first species' K-factor")

    length_field.queryEditableText().setTextContents(LENGTH_CM)
    wait_for(lambda: weight_button.getState().contains(pyatspi.STATE_ENABLED) or None,
             'An enabled button "Gewicht"')
    weight_button.queryAction().doAction(0)
    weight = wait_for(lambda: text_of(weight_field) or None, "A weight")
    print(f"K-Faktor {k_text}, Länge {LENGTH_CM} cm: Gewicht {weight} g")
    expected = expected_weight(k_text, LENGTH_CM)
    if weight != expected:
        raise SystemExit(f"FAIL: the weight field shows {weight}, not {expected}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not os.environ.get("WAYLAND_DISPLAY"):
        sys.exit("WAYLAND_DISPLAY is not set")
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
    environment.pop("DISPLAY", None)
    program = subprocess.Popen([os.path.abspath(sys.argv[1])], env=environment,
                               stderr=subprocess.PIPE, text=True)
    try:
        app = wait_for(lambda: find_application(program.pid), "Squamora")
        compute(app)
        press_menu_item(app, "Info K-Faktor")
        press_menu_item(app, "Info")
        wait_for(lambda: len(showing_windows(app)) >= 3 or None, "The info and about windows")
        print("info and about windows are showing")
        control(app, pyatspi.ROLE_PUSH_BUTTON, "Beenden").queryAction().doAction(0)
        status = program.wait(timeout=WAIT_SECONDS)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    errors = program.stderr.read()
    if status != 0:
        raise SystemExit(f"FAIL: the program ended with status {status}\n{errors}")
    if errors:
        raise SystemExit(f"FAIL: the program wrote to its error output:\n{errors}")
    print("computed on Wayland; nothing on the error output")
    return 0


if __name__ == "__main__":
    sys.exit(main())
