#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and presses the running Tarvolin through AT-SPI, as a screen reader does.

    atspi.py names            every name in Tarvolin's accessible tree, one per line
    atspi.py press NAME       presses the first element named NAME that can be pressed
    atspi.py focused          the name of the element with the keyboard focus, if any

The end-to-end tests call it; it exits 2 when Tarvolin is not on the accessibility bus.
"""
import sys

import pyatspi


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "tarvolin":
            return app
    return None


def walk(node):
    # What is on screen: a hidden tab's contents are in the tree, but not shown.
    if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def press(app, name):
    for node in walk(app):
        if node.name != name:
            continue
        try:
            action = node.queryAction()
        except NotImplementedError:
            continue
        for i in range(action.nActions):
            if action.getName(i) in ("press", "click", "Press"):
                action.doAction(i)
                return True
    return False


def main(argv):
    app = application()
    if app is None:
        return 2
    if argv[:1] == ["names"]:
        for node in walk(app):
            if node.name:
                print(node.name)
        return 0
    if argv[:1] == ["focused"]:
        for node in walk(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.name)
        return 0
    if argv[:1] == ["press"] and len(argv) == 2:
        return 0 if press(app, argv[1]) else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
