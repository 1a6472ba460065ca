"""The Tumbler game window as a person at an X display meets it: starting the
program, finding its windows, looking at it, pressing keys and clicking."""

import os
import subprocess
import tempfile
import time

from PIL import ImageChops, ImageGrab

from tumbler_screen import (Layout, Screen, frame_extents, geometry, grab, lum, ocr, ocr_available,
                            window_ids, xdo)


class GameWindow:
    def __init__(self, args):
        self.args = args
        self.keyboard = args.keyboard
        self.odd = []
        self.log = []
        self.shot_no = 0
        self.game_id = None
        self.layout = None
        self.row0 = None
        self.proc = None

    # -- infrastructure --

    def note(self, text):
        print(text, flush=True)
        self.log.append(text)

    def oddity(self, text):
        self.note("ODD: " + text)
        self.odd.append(text)
        self.shot("odd")

    def shot(self, tag, wid=None):
        if not self.args.shots:
            return
        wid = wid or self.game_id
        self.shot_no += 1
        path = os.path.join(self.args.shots, "%03d-%s.png" % (self.shot_no, tag))
        root = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
        geom = geometry(wid) if wid else None
        if geom:
            x, y, w, h = geom
            left, right, top, bottom = frame_extents(wid)
            root = root.crop((max(0, x - left), max(0, y - top), x + w + right, y + h + bottom))
        root.save(path)

    def game_geom(self):
        return geometry(self.game_id) if self.game_id else None

    def look(self):
        geom = self.game_geom()
        if not geom:
            raise RuntimeError("the game window is gone")
        return grab(geom)

    def alive(self):
        return self.proc is None or self.proc.poll() is None

    def wait_window(self, title, timeout):
        end = time.time() + timeout
        while time.time() < end:
            ids = window_ids(title, self.proc.pid)
            if ids:
                return ids[0]
            if not self.alive():
                raise RuntimeError("the game ended by itself (exit code %s)" % self.proc.returncode)
            time.sleep(0.2)
        return None

    def key(self, *keys):
        xdo("key", "--delay", "60", *keys)

    def click(self, cx, cy):
        x, y, _, _ = self.game_geom()
        xdo("mousemove", x + cx, y + cy)
        time.sleep(0.05)
        xdo("click", 1)

    def focus_game(self):
        self.focus(self.game_id)

    def focus(self, wid):
        xdo("windowactivate", "--sync", wid)
        xdo("windowfocus", "--sync", wid)

    # -- start-up --

    def start(self):
        work = self.args.workdir or tempfile.mkdtemp(prefix="tumbler-play-")
        self.workdir = work
        for sub in ("cfg", "run"):
            os.makedirs(os.path.join(work, sub), exist_ok=True)
            os.chmod(os.path.join(work, sub), 0o700)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "cfg"),
                   XDG_RUNTIME_DIR=os.path.join(work, "run"), XDG_DATA_HOME=os.path.join(work, "data"))
        self.stderr = open(os.path.join(work, "tumbler.log"), "w")
        self.proc = subprocess.Popen([os.path.abspath(self.args.binary)], cwd=work, env=env,
                                     stdout=self.stderr, stderr=subprocess.STDOUT)
        self.note("started %s in %s (pid %d)" % (self.args.binary, work, self.proc.pid))
        about = self.wait_window("About Tumbler", 20)
        if not about:
            self.oddity("no About box within 20 s")
        else:
            time.sleep(0.5)
            self.shot("about", about)
            xdo("windowactivate", "--sync", about)
            self.key("Return")
            end = time.time() + 5
            while about in window_ids("About Tumbler", self.proc.pid) and time.time() < end:
                time.sleep(0.1)
            if about in window_ids("About Tumbler", self.proc.pid):
                self.oddity("Enter did not close the About box")
        self.game_id = self.wait_window("Tumbler", 20)
        if not self.game_id:
            raise RuntimeError("no game window")
        time.sleep(0.5)
        self.focus_game()
        self.shot("window")

    def dialogs(self):
        """Windows other than the game window: message boxes share its title."""
        found = {}
        for title in ("New High Score", "High Scores", "Tumbler", "Select Players"):
            for w in window_ids(title, self.proc.pid):
                if w != self.game_id:
                    found[w] = title
        return found

    def new_game(self):
        if self.keyboard:
            self.focus_game()
            self.key("alt+f")
            time.sleep(0.5)
            self.key("n")
        else:
            self.menu_click(0, 0.15)
        end = time.time() + 10
        while time.time() < end:
            s = Screen(self.look())
            if s.current:
                self.layout = Layout(s)
                return
            time.sleep(0.2)
        raise RuntimeError("New Game did not start a game (no live dice)")

    def open_options_menu(self):
        """Alt+O opens the Options menu; a window without that key is still
        reached by Alt+F, then Right."""
        display = os.environ["DISPLAY"]
        for keys in (("alt+o",), ("alt+f", "Right")):
            before = ImageGrab.grab(xdisplay=display).convert("L")
            for k in keys:
                self.key(k)
                time.sleep(0.3)
            time.sleep(0.3)
            if self.dropdown(before, ImageGrab.grab(xdisplay=display).convert("L")):
                return
            self.note("%s opened no menu" % ", ".join(keys))
        raise RuntimeError("the Options menu did not open from the keyboard")

    def dropdown(self, before, after):
        """Where a menu opened below the game window's menu bar, in screen
        coordinates, between two shots of the whole screen; None if none did."""
        x, y, w, h = self.game_geom()
        diff = ImageChops.difference(after, before).point(lambda v: 255 if v > 20 else 0)
        box = diff.crop((x, y + 20, x + w, y + h)).getbbox()
        return (x + box[0], y + 20 + box[1], x + box[2], y + 20 + box[3]) if box else None

    def menu_titles(self):
        """Centres of the menu bar's titles, found as the clusters of dark
        text pixels in the strip above the window's first control."""
        img = self.look()
        px = img.load()
        strip = range(2, 17)
        cols = [x for x in range(img.size[0]) if any(lum(px[x, y]) < 110 for y in strip)]
        groups = []
        for x in cols:
            if groups and x - groups[-1][1] <= 8:
                groups[-1][1] = x
            else:
                groups.append([x, x])
        return [((a + b) // 2, 9) for a, b in groups]

    def menu_click(self, menu_index, fraction):
        """Open a menu of the menu bar by its title and click the item at a
        fraction of the drop-down's height."""
        titles = self.menu_titles()
        if len(titles) <= menu_index:
            raise RuntimeError("menu bar titles not found (%s)" % titles)
        display = os.environ["DISPLAY"]
        before = ImageGrab.grab(xdisplay=display).convert("L")
        self.click(*titles[menu_index])
        time.sleep(0.6)
        box = self.dropdown(before, ImageGrab.grab(xdisplay=display).convert("L"))
        if not box:
            raise RuntimeError("the menu did not open")
        top, bottom = box[1], box[3]
        tx = (box[0] + box[2]) // 2
        xdo("mousemove", tx, int(top + fraction * (bottom - top)))
        time.sleep(0.2)
        xdo("click", 1)

    # -- Select Players --

    # From any checked skill button, these keys end on the skill named.
    SKILL_KEYS = {"DARING": ("Up", "Up"), "NORMAL": ("Up", "Up", "Down"), "CAUTIOUS": ("Down", "Down")}

    def select_players_by_keys(self, computers):
        """Make each seat of computers ({seat number: skill word}) a computer of
        that skill in Options > Select Players with keys alone, then leave by
        Exit.  The dialog opens on its seat list of two columns, where Home and
        the arrows reach a seat; Tab then reaches the type buttons, where Up,
        Up, Down, Down ends on Computer from any start and so writes it into
        that seat, and then the skill buttons."""
        self.focus_game()
        self.open_options_menu()
        self.key("s")
        dlg = self.wait_window("Select Players", 10)
        if not dlg:
            raise RuntimeError("Options > Select Players opened no dialog")
        time.sleep(0.5)
        self.focus(dlg)
        for seat, skill in sorted(computers.items()):
            row, column = divmod(seat - 1, 2)
            self.key("Home", *(["Down"] * row + ["Right"] * column))
            self.key("Tab", "Tab", "Up", "Up", "Down", "Down")
            self.key("Tab", *self.SKILL_KEYS[skill])
            time.sleep(0.3)
            self.shot("select-players-seat%d" % seat, dlg)
            self.key("shift+Tab", "shift+Tab", "shift+Tab")
        self.key("alt+x")
        end = time.time() + 5
        while dlg in window_ids("Select Players", self.proc.pid) and time.time() < end:
            time.sleep(0.1)
        if dlg in window_ids("Select Players", self.proc.pid):
            raise RuntimeError("Exit did not close Select Players (%s)" % self.dialogs())
        self.note("Select Players: %s set with the keyboard"
                  % ", ".join("seat %d COMPUTER %s" % c for c in sorted(computers.items())))

    def stored_seats(self):
        """The seats as the game wrote them at its end: {seat number: value}."""
        path = os.path.join(self.workdir, "cfg", "Corvane", "Tumbler.ini")
        seats = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    key, _, value = line.rstrip("\r\n").partition("=")
                    if len(value) >= 2 and value[0] == value[-1] == '"':
                        value = value[1:-1]  # quoted for its semicolons
                    if key.startswith("Player") and key.endswith("Data") and key[6:-4].isdigit():
                        seats[int(key[6:-4])] = value
        return seats

    # -- the game --

    def state(self, img):
        lay = self.layout
        s = Screen(img, lay.point(0, 40)[1])
        row = lay.highlighted_row(img)
        s.row = None
        if row:
            if self.row0 is None:
                self.row0 = row
            s.row = int(round((row[0] - self.row0[0]) / float(row[1])))
        s.roll_on = lay.button_enabled(img, lay.roll)
        s.end_on = lay.button_enabled(img, lay.end_turn)
        return s

    def text(self, img, item, psm=6):
        if not self.layout:
            return None
        x0, y0, x1, y1 = self.layout.rect(*item)
        inset = 0 if item is Layout.bubble_text else 3
        return ocr(img.crop((x0 + inset, y0 + inset, x1 - inset, y1 - inset)), psm)

    def players_text(self, img):
        """'name: score' for each row of the player list, read row by row."""
        if not ocr_available() or not self.row0:
            return None
        lay = self.layout
        x0, y0, x1, y1 = lay.rect(*lay.players)
        split = x0 + int(70 * lay.du_x)
        top, height = self.row0
        rows = []
        for i in range(6):
            a, b = top + i * height, top + (i + 1) * height
            if b > y1 - 2:
                break
            band = img.crop((x0 + 22, a, x1 - 3, b))
            if min(lum(p) for p in band.getdata()) > 200:
                break
            name = ocr(img.crop((x0 + 22, a, split, b)), 7)
            points = ocr(img.crop((split, a, x1 - 3, b)), 7)
            rows.append("%s: %s" % (name, points))
        return "; ".join(rows)

    def close(self):
        if self.proc and self.proc.poll() is None:
            self.focus_game()
            self.key("Escape")
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.oddity("Escape did not close the game window")
                self.proc.terminate()
                self.proc.wait(5)
