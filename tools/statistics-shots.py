#!/usr/bin/python3
"""Let the computer play whole games in the real window, then photograph Statistics.

Usage:
    DISPLAY=:77 tools/statistics-shots.py --games N --out DIR [options]

Options:
    --binary PATH    the game to start (default: build/app/tumbler)
    --workdir DIR    scratch folder for settings, runtime dir, statistics and
                     high scores (default: a fresh temporary folder)
    --timeout SEC    give up on a game after this long (default 1800)

The game starts with a settings folder of its own: four computer seats, one of
each skill, and no About box.  The script chooses File > New Game, waits for
the game's end (the High Scores and Game Chart windows the game opens by
itself), closes them and starts the next game, until N games have been played
at the game's own pace.  Then it opens Options > Statistics and saves the
dialog as DIR/statistics-100.png, starts the game again at 200 %
(QT_SCALE_FACTOR=2) on the same statistics and saves DIR/statistics-200.png.
The figures are those of the games just played; nothing is made up.

Needs xdotool and imagemagick's import, and a screen that holds the dialog at
200 %, for example xvfb-run -a -s "-screen 0 2560x1600x24".  With --games 0
and the --workdir of an earlier run it only takes the pictures again.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

SEATS = [
    "Ada;COMPUTER;EXPERT",
    "Bix;COMPUTER;DARING",
    "Cora;COMPUTER;CAUTIOUS",
    "Eve;COMPUTER;NORMAL",
    "-;INACTIVE;NORMAL",
    "-;INACTIVE;NORMAL",
]


def visible(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def wait_for(title, timeout):
    end = time.time() + timeout
    while time.time() < end:
        wid = visible(title)
        if wid:
            return wid
        time.sleep(0.5)
    return None


def keys(wid, *sequence):
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    for key in sequence:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.3)


class Game:
    def __init__(self, args, scale=None):
        self.args = args
        env = dict(os.environ)
        for name, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_RUNTIME_DIR", "runtime"),
                          ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache")):
            env[name] = os.path.join(args.workdir, sub)
            os.makedirs(env[name], mode=0o700, exist_ok=True)
        if scale:
            env["QT_SCALE_FACTOR"] = scale
        self.proc = subprocess.Popen([os.path.abspath(args.binary)], cwd=args.workdir, env=env)
        self.window = wait_for("Tumbler", 20)
        if not self.window:
            sys.exit("the game window did not appear")
        time.sleep(1)

    def play(self, number):
        started = time.time()
        keys(self.window, "alt+f", "n")
        # The game's end: High Scores (for a result good enough), then the chart.
        while time.time() - started < self.args.timeout:
            high_scores = visible("High Scores")
            if high_scores:
                time.sleep(1)
                keys(high_scores, "Escape")
            chart = visible("Game Chart")
            if chart:
                time.sleep(1)
                keys(chart, "Escape")
                print("game %d over after %.0f s" % (number, time.time() - started), flush=True)
                time.sleep(1)
                return
            time.sleep(2)
        sys.exit("game %d did not end within %d s" % (number, self.args.timeout))

    def photograph_statistics(self, path):
        keys(self.window, "alt+o", "t")
        dialog = wait_for("Statistics", 10)
        if not dialog:
            sys.exit("the Statistics dialog did not open")
        time.sleep(1.5)
        subprocess.run(["import", "-window", dialog, path], check=True)
        keys(dialog, "Escape")
        print("saved", path, flush=True)

    def close(self):
        keys(self.window, "alt+f", "x")
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.terminate()
            self.proc.wait(10)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--games", type=int, required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--binary", default="build/app/tumbler")
    ap.add_argument("--workdir")
    ap.add_argument("--timeout", type=int, default=1800)
    args = ap.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no DISPLAY: run under Xvfb, for example xvfb-run -a -s '-screen 0 2560x1600x24'")
    args.workdir = args.workdir or tempfile.mkdtemp(prefix="tumbler-stats-")
    settings = os.path.join(args.workdir, "config", "Corvane")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "Tumbler.ini"), "w") as ini:
        ini.write("[General]\nShowStartupScreen=0\n")
        for seat, line in enumerate(SEATS, 1):
            ini.write("Player%dData=%s\n" % (seat, line))
    os.makedirs(args.out, exist_ok=True)

    game = Game(args)
    for number in range(1, args.games + 1):
        game.play(number)
    game.photograph_statistics(os.path.join(args.out, "statistics-100.png"))
    game.close()

    game = Game(args, scale="2")
    game.photograph_statistics(os.path.join(args.out, "statistics-200.png"))
    game.close()


if __name__ == "__main__":
    main()
