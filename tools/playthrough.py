#!/usr/bin/python3
"""Play whole games of Tumbler the way a person would, through the X server.

Usage:
    DISPLAY=:77 tools/playthrough.py --mouse    [options]
    DISPLAY=:77 dbus-run-session -- tools/playthrough.py --keyboard [options]
    LANGUAGE=de ...  (the game and the script follow LANGUAGE, then LANG)

Options:
    --binary PATH    the game to start (default: build/app/tumbler)
    --workdir DIR    scratch folder: settings, runtime dir, statistics and Tumbler.dat
                     live here (default: a fresh temporary folder)
    --games N        how many games to play one after the other (default 1)
    --shots DIR      save a screenshot at every notable moment
    --comment TEXT   comment typed into the New High Score dialog
    --timeout SEC    give up on a game after this long (default 1800)
    --no-ocr         play without tesseract even where it is installed

Needs Debian's python3-pil, xdotool and x11-utils (xwininfo, xprop), for
--keyboard also python3-pyatspi and at-spi2-core, and the modules beside
this file (game_window.py, tumbler_screen.py, tumbler_texts.py,
tumbler_atspi.py).  Every title, menu letter and button letter comes from
the translation of the language the game runs in (translations/*.ts).  With
tesseract-ocr installed the commentator is read as text, so a turn is
recognised as soon as the window holds still for 0.6 s and the log shows the
final scores; without it the script waits out the 2-second end-of-turn pause
(2.8 s of stillness) before each decision and plays the same way.

The program starts the game with its own settings folder, closes the About
box, starts a New Game and plays every turn of the first seat (a person)
until the game is over; the computer seats play by themselves.  Each human
decision is taken from a screenshot: the dice are found as the dark blue
squares of the tray, their values by counting the white pips, the current
seat by the highlighted row of the player list.  It keeps every 1 and 5 and
every triple (all six dice when they score together) and banks at 350 or
more when few dice are left or the third roll is near.

In --mouse mode the dice, Roll, End Turn and the File menu are clicked.  In
--keyboard mode only keys are used: first Options > Select Players (its
letter, or the File menu then Right where Options has none) makes seat 2 a
daring, seat 3 a cautious and seat 4 an expert computer with the list's
arrows, Tab and the radio groups' arrows, following the dialog: after each
key it reads where the focus went and which button is checked through
AT-SPI, as a screen reader would, instead of counting keys.  Then Tab /
Shift+Tab reach a die, Space selects it, Alt and Roll's or End Turn's letter
press them, the File menu's letter then New Game's starts a game.  At the
end the seats the game stored must be that line-up.

At the end it prints the turns it played, the final result and everything
odd that it met.  Exit code 0 when every game reached its end.
"""

import argparse
import os
import sys
import time
from collections import Counter

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

import tumbler_screen  # noqa: E402
from game_window import GameWindow  # noqa: E402
from tumbler_screen import Layout, Screen, geometry, grab, xdo  # noqa: E402

# ---------------------------------------------------------------- rules ----

TRIPLE = {1: 1000, 2: 200, 3: 300, 4: 400, 5: 500, 6: 600}


def special(counts):
    if len(list(counts.elements())) != 6:
        return 0
    values = [counts[f] for f in range(1, 7)]
    if 6 in values:
        return 10000
    if values.count(3) == 2:
        return 3000
    if sum(1 if v == 2 else 2 if v == 4 else 0 for v in values) == 3:
        return 2000
    if all(v == 1 for v in values):
        return 2000
    return 0


def score(dice):
    counts = Counter(dice)
    best = special(counts)
    if best:
        return best
    total = 0
    for face in range(1, 7):
        if counts[face] >= 3:
            total += TRIPLE[face]
    for face, each in ((1, 100), (5, 50)):
        c = counts[face]
        total += each * (c if c < 3 else c - 3)
    return total


def valid(dice):
    counts = Counter(dice)
    if not dice:
        return False
    if special(counts):
        return True
    return all(counts[f] in (0, 3) for f in (2, 3, 4, 6))


def choose(values):
    """Indices of the dice to set aside: all of them when they score together,
    otherwise every 1 and 5 and each triple."""
    if valid(values):
        return list(range(len(values)))
    counts = Counter(values)
    keep = []
    taken = Counter()
    for i, v in enumerate(values):
        if v in (1, 5) or (counts[v] >= 3 and taken[v] < 3):
            keep.append(i)
            taken[v] += 1
    return keep


# The keyboard's line-up: seat 1 stays the person, then computers of the
# first, a middle and the last skill of the dialog's list.
KEYBOARD_COMPUTERS = {2: "DARING", 3: "CAUTIOUS", 4: "EXPERT"}


class Player(GameWindow):
    """Plays the first seat: reads each roll, chooses, and acts."""

    @property
    def prompt_word(self):
        """A word of the commentator's call to pick dice, in the game's language."""
        return self.texts.word("GameCommentary", "%1, please select your dice.")

    def stable_prompt(self):
        """Wait until it is the person's turn and the window holds still.
        Returns (screen or a string naming what came instead, whether another
        seat's row was highlighted meanwhile)."""
        quiet = 0.6 if tumbler_screen.ocr_available() else 2.8
        deadline = time.time() + self.args.timeout
        last = None
        last_change = time.time()
        other = False
        while time.time() < deadline:
            if not self.alive():
                return "crash", other
            extra = self.dialogs()
            if extra:
                return extra, other
            img = self.look()
            row = self.layout.highlighted_row(img)
            if row:
                if self.row0 is None:
                    self.row0 = row
                index = int(round((row[0] - self.row0[0]) / float(row[1])))
                # Game over selects the winner's row too, with the dice disabled.
                if index == 0 and self.last_row != 0 and Screen(img, self.layout.point(0, 40)[1]).current:
                    self.turns_begun += 1
                if index != 0:
                    other = True
                self.last_row = index
            if last is None or img.tobytes() != last.tobytes():
                last = img
                last_change = time.time()
                time.sleep(0.15)
                continue
            if time.time() - last_change >= quiet:
                s = self.state(img)
                if not s.current:
                    if time.time() - last_change > 4:
                        return "no-dice", other
                elif s.row == 0 and s.end_on:
                    words = self.text(img, self.layout.bubble_text)
                    if words is None or self.prompt_word in words.lower():
                        s.words = words
                        return s, other
            time.sleep(0.15)
        return "timeout", other

    def set_selection(self, s, want):
        dice = s.current
        if self.keyboard:
            self.select_by_keys(s, want)
        else:
            for i, d in enumerate(dice):
                if d.selected != (i in want):
                    self.click(*d.centre)
                    time.sleep(0.15)
        time.sleep(0.3)
        after = self.state(self.look())
        got = [i for i, d in enumerate(after.current) if d.selected]
        if got != sorted(want) or after.values() != s.values():
            self.oddity("selection is %s, wanted %s (values %s -> %s)"
                        % (got, sorted(want), s.values(), after.values()))
            return after, False
        return after, True

    def focused_index(self):
        s = self.state(self.look())
        for i, d in enumerate(s.current):
            if d.focused:
                return i, s
        return None, s

    def select_by_keys(self, s, want):
        idx, now = self.focused_index()
        tries = 0
        while idx is None and tries < 14:
            self.key("Tab")
            time.sleep(0.15)
            idx, now = self.focused_index()
            tries += 1
        if idx is None:
            self.oddity("Tab never reached a die")
            return
        for i in range(len(now.current)):
            if now.current[i].selected == (i in want):
                continue
            while idx != i:
                self.key("Tab" if i > idx else "shift+Tab")
                time.sleep(0.12)
                new, now = self.focused_index()
                if new is None:
                    self.oddity("focus left the dice while moving from die %d to die %d" % (idx + 1, i + 1))
                    return
                idx = new
            self.key("space")
            time.sleep(0.15)

    def press(self, which):
        if self.keyboard:
            self.key(self.alt("CGameDlg", "&Roll" if which == "roll" else "&End Turn"))
        else:
            item = self.layout.roll if which == "roll" else self.layout.end_turn
            self.click(*self.layout.centre(item))

    def handle_dialogs(self, found):
        """The end of a game, or a message box. Returns True at game over."""
        for wid, title in found.items():
            time.sleep(0.5)
            self.shot(title.replace(" ", "-").lower(), wid)
            xdo("windowactivate", "--sync", wid)
            if title == "New High Score":
                self.enter_comment(wid)
            elif title == "High Scores":
                self.note("High Scores dialog shown; closing it")
                self.key("Escape")
                return True
            else:
                self.oddity("unexpected window '%s' (id %d)" % (title, wid))
                self.key("Return")
            time.sleep(0.5)
        return False

    def enter_comment(self, wid):
        """The dialog opens with the focus on Done, where a typed space would
        close it: reach the comment field first."""
        self.note("New High Score dialog: typing a comment")
        x, y, w, h = geometry(wid)
        empty = grab((x, y, w, h))
        if self.keyboard:
            self.tab_to(self.title("New High Score"), lambda c: c.role == "text", "the comment field")
        else:
            # the comment field: 5, 30, 215 x 14 of a 227 x 71 unit dialog
            xdo("mousemove", x + int(112 * w / 227.0), y + int(37 * h / 71.0))
            time.sleep(0.1)
            xdo("click", 1)
        time.sleep(0.3)
        xdo("type", "--delay", "40", self.args.comment)
        time.sleep(0.5)
        if grab((x, y, w, h)).tobytes() == empty.tobytes():
            self.oddity("the typed comment does not show in the New High Score dialog")
        self.shot("new-high-score-typed", wid)
        self.key("Return")

    def play_game(self, number):
        self.row0 = None
        self.last_row = None
        self.turns_begun = 0
        self.new_game()
        started = time.time()
        self.note("game %d: New Game started" % number)
        turns = 0
        turns_seen = 0
        busts = 0
        banked = 0
        turn = None
        computer_shot = False
        while True:
            got, other = self.stable_prompt()
            if isinstance(got, dict):
                if self.handle_dialogs(got):
                    break
                continue
            if got == "crash":
                self.oddity("the game process ended (exit code %s)" % self.proc.returncode)
                return None
            if got == "no-dice":
                img = self.look()
                self.note("dice are disabled; commentator: %s" % self.text(img, self.layout.bubble_text))
                self.shot("game-over")
                time.sleep(2)
                found = self.dialogs()
                # a won game without a place in the table opens no dialog
                if not found or self.handle_dialogs(found):
                    break
                continue
            if got == "timeout":
                self.oddity("no human turn and no game over within %d s" % self.args.timeout)
                return None
            s = got
            if turn is not None and other:
                busts += 1
                self.note("  the roll lost the turn (%d points gone)" % turn["score"])
                turn = None
            if turn is None:
                turns += 1
                for silent in range(turns_seen + 1, self.turns_begun):
                    busts += 1
                    self.note("turn %d: the first roll scored nothing" % silent)
                turns_seen = self.turns_begun
                turn = {"score": 0, "rolls": 1}
                self.note("turn %d" % self.turns_begun)
                if s.held:
                    self.oddity("a new turn opened with %d held dice" % len(s.held))
            values = s.values()
            want = choose(values)
            if not want:
                self.oddity("a prompt with no scoring dice: %s" % values)
                want = [0]
            picked = [values[i] for i in want]
            gain = score(picked)
            left = len(values) - len(want)
            total = turn["score"] + gain
            if not s.roll_on:
                action = "end"
            elif left == 0:
                action = "roll"
            elif total >= 350 and (left <= 3 or turn["rolls"] >= 2 or total >= 1000):
                action = "end"
            else:
                action = "roll"
            s2, ok = self.set_selection(s, want)
            if s2.held or sum(1 for d in s2.current if d.selected) >= 2:
                self.shot("turn%02d-roll%d-selected" % (turns, turn["rolls"]))
            self.note("  roll %d: dice %s, held %d, keep %s (+%d = %d), %s%s"
                      % (turn["rolls"], values, len(s.held), picked, gain, total, action,
                         "" if s.roll_on else " (Roll disabled)"))
            # Both commands change the commentator at once ("Rolling dice..."
            # or the turn's result); a button's pressed look alone does not count.
            bubble = self.layout.rect(*Layout.bubble_text)
            before = self.look().crop(bubble).tobytes()
            self.press(action)
            end = time.time() + 8
            changed = False
            while time.time() < end and not changed:
                changed = self.look().crop(bubble).tobytes() != before or bool(self.dialogs())
                time.sleep(0.1)
            if not changed:
                self.oddity("pressing %s changed nothing" % action)
            if action == "end":
                if total >= 350:
                    banked += total
                turn = None
                if not computer_shot and self.wait_for_row(1, 12):
                    time.sleep(1.0)
                    self.shot("computer-turn")
                    computer_shot = True
            else:
                turn["score"] = total
                if left:
                    turn["rolls"] += 1
            if time.time() - started > self.args.timeout:
                self.oddity("game took too long")
                return None
        if turn is not None:
            busts += 1
        busts += max(0, self.turns_begun - turns_seen)
        self.note("game %d: %d human turns (%d with a choice), %d lost by a roll, "
                  "%d points banked by the human's own count"
                  % (number, self.turns_begun, turns, busts, banked))
        return self.finish(number, started)

    def wait_for_row(self, row, timeout):
        end = time.time() + timeout
        while time.time() < end:
            s = self.state(self.look())
            if s.row == row:
                return True
            time.sleep(0.2)
        return False

    def finish(self, number, started):
        time.sleep(1)
        img = self.look()
        self.shot("final")
        words = self.text(img, self.layout.bubble_text)
        table = self.players_text(img)
        rounds = self.text(img, self.layout.turn_field, 7)
        self.note("game %d over after %.0f s" % (number, time.time() - started))
        self.note("  commentator: %s" % words)
        self.note("  players: %s" % table)
        self.note("  Turn#: %s" % rounds)
        dat = os.path.join(self.workdir, "data", "Corvane", "Tumbler", "Tumbler.dat")
        if os.path.exists(dat):
            with open(dat, newline="") as f:
                lines = f.read().split("\r\n")
            mine = [l for l in lines if l and not (l.startswith("Computer;10000;") and l.endswith(";I won."))]
            self.note("  Tumbler.dat entries beyond the defaults: %s" % mine)
        return True


def check_lineup(p):
    stored = p.stored_seats()
    wrong = ["seat %d is %r" % (seat, stored.get(seat))
             for seat, skill in sorted(KEYBOARD_COMPUTERS.items())
             if not stored.get(seat, "").endswith(";COMPUTER;" + skill)]
    if wrong:
        p.oddity("the stored line-up is not the one set with the keyboard: %s" % "; ".join(wrong))
        return False
    p.note("stored line-up: %s" % "; ".join(stored[s] for s in sorted(stored)))
    return True


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--mouse", action="store_true")
    mode.add_argument("--keyboard", action="store_true")
    ap.add_argument("--binary", default=os.path.join(here, "..", "build", "app", "tumbler"))
    ap.add_argument("--workdir")
    ap.add_argument("--games", type=int, default=1)
    ap.add_argument("--shots")
    ap.add_argument("--comment", default="Rolled by a script")
    ap.add_argument("--timeout", type=int, default=1800)
    ap.add_argument("--no-ocr", action="store_true")
    args = ap.parse_args()
    if args.no_ocr:
        tumbler_screen.OCR["on"] = False
    if "DISPLAY" not in os.environ:
        sys.exit("DISPLAY is not set: start Xvfb first")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    p = Player(args)
    ok = True
    try:
        p.start()
        if args.keyboard:
            p.select_players_by_keys(KEYBOARD_COMPUTERS)
        for n in range(1, args.games + 1):
            if not p.play_game(n):
                ok = False
                break
    except Exception as e:  # report, then leave the window as it is for a look
        p.oddity("stopped: %s" % e)
        ok = False
    finally:
        p.close()
    if args.keyboard and ok:
        ok = check_lineup(p)
    print("---- summary ----")
    for line in p.log:
        if not line.startswith("  roll"):
            print(line)
    print("odd things: %d" % len(p.odd))
    for o in p.odd:
        print("  - " + o)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
