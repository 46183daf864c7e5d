# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
"""Finding Squamora and its controls on the AT-SPI accessibility bus, and
pressing its menu items, as a screen reader would: shared by the desktop
checks."""

import time

import pyatspi


def wait_for(find, what, seconds):
    """Asks find() until it gives something other than None; ends the check
    with a failure when nothing comes within the given seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"FAIL: {what} did not appear on the accessibility bus")


def find_application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing_windows(app):
    return [window for window in app
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING)]


def press_menu_item(app, caption):
    """Presses a menu item through its accessible action."""
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name.replace("&", "") == caption:
            node.queryAction().doAction(0)
            return
    raise SystemExit(f'FAIL: menu item "{caption}" not found')
