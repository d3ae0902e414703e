#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and presses the running Tarvolin through AT-SPI, as a screen reader does.

    atspi.py [--app APP] names         every name in the accessible tree, one per line
    atspi.py [--app APP] press NAME    presses the first element named NAME that can be pressed
    atspi.py [--app APP] focused       the name of the element with the keyboard focus, if any
    atspi.py [--app APP] where NAME    "x y width height" of the first element named NAME, on screen
    atspi.py [--app APP] roles         every named element in reading order, one per line:
                                       "role<TAB>checked|not checked|-<TAB>actions<TAB>name"

    atspi.py listen                    until ended: "role<TAB>name" of each element that gets the
                                       focus, as a screen reader hears of it (a popup menu is in
                                       no application's tree, and is followed only this way)

--app reads another application by its AT-SPI name instead (gnome-shell: its top bar).
The end-to-end tests call it; it exits 2 when the application is not on the accessibility bus.
"""
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == name:
            return app
    return None


def walk(node):
    # What is on screen: a hidden tab's contents are in the tree, but not shown.
    if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def shown(app):
    # Whether the application itself says it is showing is up to it (the shell's does not): its
    # windows tell what is on screen.
    yield app
    for i in range(app.childCount):
        yield from walk(app.getChildAtIndex(i))


def press(app, name):
    for node in shown(app):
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


def where(app, name):
    for node in shown(app):
        if node.name == name:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return "%d %d %d %d" % (box.x, box.y, box.width, box.height)
    return None


def described(node):
    states = node.getState()
    checked = "-"
    if states.contains(pyatspi.STATE_CHECKABLE) or node.getRoleName() in ("check box", "toggle button"):
        checked = "checked" if states.contains(pyatspi.STATE_CHECKED) else "not checked"
    try:
        action = node.queryAction()
        actions = ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        actions = ""
    return "%s\t%s\t%s\t%s" % (node.getRoleName(), checked, actions, node.name)


def listen():
    print("listening", flush=True)

    def focused(event):
        if event.detail1:
            print("%s\t%s" % (event.source.getRoleName(), event.source.name), flush=True)

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    pyatspi.Registry.start()
    return 0


def main(argv):
    if argv[:1] == ["listen"]:
        return listen()
    name = "tarvolin"
    if argv[:1] == ["--app"] and len(argv) >= 2:
        name, argv = argv[1].lower(), argv[2:]
    app = application(name)
    if app is None:
        return 2
    if argv[:1] == ["names"]:
        for node in shown(app):
            if node.name:
                print(node.name)
        return 0
    if argv[:1] == ["roles"]:
        for node in shown(app):
            if node.name:
                print(described(node))
        return 0
    if argv[:1] == ["focused"]:
        for node in shown(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.name)
        return 0
    if argv[:1] == ["where"] and len(argv) == 2:
        box = where(app, argv[1])
        if box is None:
            return 1
        print(box)
        return 0
    if argv[:1] == ["press"] and len(argv) == 2:
        return 0 if press(app, argv[1]) else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
