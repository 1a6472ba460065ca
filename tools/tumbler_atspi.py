"""What Tumbler's windows hold, read from the AT-SPI accessibility bus as a
screen reader reads it: which control has the focus, its name and whether it
is checked. Keys still do all the work; this only watches where they led.

The game must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 inside a D-Bus
session (dbus-run-session), and Debian's python3-pyatspi must be installed.
"""

import time

try:
    import pyatspi
except ImportError:  # reported by available(), so that the mouse mode runs without it
    pyatspi = None


CONTAINERS = (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE) if pyatspi else ()


def available():
    return pyatspi is not None


class Control:
    """A control as it was when read."""

    def __init__(self, obj):
        states = obj.getState()
        self.name = obj.name
        self.role = obj.getRoleName()
        self.checked = states.contains(pyatspi.STATE_CHECKED)
        parent = obj.parent
        self.index = obj.getIndexInParent()
        self.parent_role = parent.getRoleName() if parent is not None else None

    def __repr__(self):
        return '%s "%s"%s' % (self.role, self.name, " (checked)" if self.checked else "")


class Accessible:
    def __init__(self, pid, wait=20):
        self.app = None
        deadline = time.monotonic() + wait
        while self.app is None:
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == pid:
                        self.app = app
                except Exception:
                    continue
            if self.app is None:
                if time.monotonic() > deadline:
                    raise RuntimeError("the game is not on the accessibility bus "
                                       "(run under dbus-run-session with at-spi2-core)")
                time.sleep(0.5)

    def window(self, title):
        for i in range(self.app.childCount):
            win = self.app.getChildAtIndex(i)
            if win is not None and win.name == title:
                return win
        return None

    def focused(self, title, settle=0.15):
        """The control that has the focus in the window of this title, or None."""
        time.sleep(settle)
        win = self.window(title)
        return self._focused_in(win) if win is not None else None

    def _focused_in(self, obj):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is None:
                continue
            try:
                states = child.getState()
            except Exception:
                continue
            if states.contains(pyatspi.STATE_FOCUSED):
                # A list has the focus with one of its items.
                inner = self._focused_in(child)
                return inner or Control(child)
            # A list's current item may still say it has the focus when the
            # list has lost it: look into a list only while it has the focus.
            if states.contains(pyatspi.STATE_SHOWING) and child.getRole() not in CONTAINERS:
                inner = self._focused_in(child)
                if inner:
                    return inner
        return None
