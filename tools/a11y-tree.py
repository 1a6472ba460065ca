#!/usr/bin/python3
"""Print the accessibility tree that Tumbler shows on the AT-SPI bus.

Usage:
    tools/a11y-tree.py [--launch PROGRAM] [--app NAME] [--wait SECONDS]
                       [--press NAME]... [--expect TEXT]...

It looks, for up to --wait seconds (default 20), for the application NAME
(default "Tumbler", any case) on the accessibility bus of the session, then:

  --launch PROGRAM  first starts PROGRAM (the game) with Qt's accessibility
                    switched on and settings of its own in a scratch folder,
                    and ends it when done;
  --press NAME      does the first action of the first object named NAME,
                    as a screen reader would (repeatable, in order): --press OK
                    closes the About box, --press "New Game" starts a game,
                    --press "Select Players" opens that dialog;
  --expect TEXT     checks that the name of some object on show contains TEXT
                    (repeatable).

The tree goes to standard output, one object on show per line, indented by
depth:   role "name" (description) [states]
The exit status is 1 when the application is not found, a name to press is
not found, or an expected text is missing.

It needs Debian's python3-pyatspi and at-spi2-core, whose bus starts on
demand in any D-Bus session. Headless, from the top of the tree:

    dbus-run-session -- xvfb-run -a /usr/bin/python3 tools/a11y-tree.py \\
        --launch build/app/tumbler --press OK --press "New Game" \\
        --expect "Die 1: " --expect ", current player"
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

# A press that opens a modal dialog is answered only when the dialog closes:
# presses wait this long for their answer, other calls as long as libatspi likes.
PRESS_TIMEOUT_MS = 2000
DEFAULT_TIMEOUT_MS = 25000


def find_app(name, wait):
    deadline = time.monotonic() + wait
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == name.lower():
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(0.5)


def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(obj, depth=0, hidden_too=False):
    """Yields (depth, object) for the object and its descendants on show."""
    yield depth, obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None and (hidden_too or showing(child)):
            yield from walk(child, depth + 1, hidden_too)


SHOWN_STATES = (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED, pyatspi.STATE_SELECTED,
                pyatspi.STATE_SENSITIVE, pyatspi.STATE_FOCUSABLE)


def describe(obj):
    states = [pyatspi.stateToString(s) for s in obj.getState().getStates() if s in SHOWN_STATES]
    text = f'{obj.getRoleName()} "{obj.name}"'
    if obj.description:
        text += f" ({obj.description})"
    if states:
        text += f" [{', '.join(states)}]"
    return text


def press(app, name):
    # Menu items are pressed without opening their menu, so hidden objects count too.
    for _, obj in walk(app, hidden_too=True):
        if obj.name != name:
            continue
        try:
            action = obj.queryAction()
        except NotImplementedError:
            continue
        if action.nActions > 0:
            Atspi.set_timeout(PRESS_TIMEOUT_MS, -1)
            try:
                action.doAction(0)
            except GLib.GError:
                pass  # no answer yet: a modal dialog is open, which is fine
            finally:
                Atspi.set_timeout(DEFAULT_TIMEOUT_MS, -1)
            return True
    return False


def launch(program, scratch):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_DATA_HOME=os.path.join(scratch, "data"),
               XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    return subprocess.Popen([os.path.abspath(program)], cwd=scratch, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def dump(args):
    app = find_app(args.app, args.wait)
    if app is None:
        print(f"no application {args.app!r} on the accessibility bus", file=sys.stderr)
        return 1
    for name in args.press:
        # Windows come and go as buttons are pressed: give each press time to find its object.
        deadline = time.monotonic() + args.wait
        while not press(app, name):
            if time.monotonic() > deadline:
                print(f"nothing named {name!r} to press", file=sys.stderr)
                return 1
            time.sleep(0.5)
        time.sleep(1.0)

    names = []
    for depth, obj in walk(app):
        print("  " * depth + describe(obj))
        names.append(obj.name)
    missing = [text for text in args.expect if not any(text in name for name in names)]
    for text in missing:
        print(f"missing: no name contains {text!r}", file=sys.stderr)
    return 1 if missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--launch", metavar="PROGRAM")
    parser.add_argument("--app", default="Tumbler")
    parser.add_argument("--wait", type=float, default=20.0)
    parser.add_argument("--press", action="append", default=[], metavar="NAME")
    parser.add_argument("--expect", action="append", default=[], metavar="TEXT")
    args = parser.parse_args()
    if not args.launch:
        return dump(args)
    with tempfile.TemporaryDirectory() as scratch:
        game = launch(args.launch, scratch)
        try:
            return dump(args)
        finally:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()


if __name__ == "__main__":
    sys.exit(main())
