"""The Tumbler game window as a person at an X display meets it: starting the
program, finding its windows, looking at it, pressing keys and clicking, in
whichever language the game speaks."""

import os
import subprocess
import tempfile
import time

from PIL import ImageChops, ImageGrab

import tumbler_atspi
from tumbler_screen import (Layout, Screen, frame_extents, geometry, grab, lum, ocr, ocr_available,
                            window_ids, xdo)
from tumbler_texts import Texts, language

# The English titles of the windows met in play, with the translation context
# of each; the game window and its message boxes are "Tumbler" in every language.
TITLES = {"About Tumbler": "CAboutDlg", "Tumbler": None, "Select Players": "CSelectPlayersDlg",
          "High Scores": "CHighScoresDlg", "New High Score": "CNewHighScoreDlg"}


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
        self.texts = Texts(language())
        self.atspi = None

    def title(self, english):
        """A window's title in the game's language."""
        return self.texts(TITLES[english], english) if TITLES[english] else english

    def alt(self, context, english):
        """Alt and the accelerator letter of a menu title or a button."""
        letter = self.texts.key(context, english)
        if letter is None:
            raise RuntimeError("%r has no accelerator in this language" % self.texts(context, english))
        return "alt+" + letter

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
        if self.keyboard:
            if not tumbler_atspi.available():
                raise RuntimeError("--keyboard follows the dialogs through AT-SPI: install python3-pyatspi")
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.stderr = open(os.path.join(work, "tumbler.log"), "w")
        self.proc = subprocess.Popen([os.path.abspath(self.args.binary)], cwd=work, env=env,
                                     stdout=self.stderr, stderr=subprocess.STDOUT)
        self.note("started %s in %s (pid %d), language %s"
                  % (self.args.binary, work, self.proc.pid, self.texts.code or "English"))
        about_title = self.title("About Tumbler")
        about = self.wait_window(about_title, 20)
        if not about:
            self.oddity("no About box within 20 s")
        else:
            time.sleep(0.5)
            self.shot("about", about)
            xdo("windowactivate", "--sync", about)
            self.key("Return")
            end = time.time() + 5
            while about in window_ids(about_title, self.proc.pid) and time.time() < end:
                time.sleep(0.1)
            if about in window_ids(about_title, self.proc.pid):
                self.oddity("Enter did not close the About box")
        self.game_id = self.wait_window(self.title("Tumbler"), 20)
        if not self.game_id:
            raise RuntimeError("no game window")
        if self.keyboard:
            self.atspi = tumbler_atspi.Accessible(self.proc.pid)
        time.sleep(0.5)
        self.focus_game()
        self.shot("window")

    def dialogs(self):
        """Windows other than the game window, by their English titles:
        message boxes share the game window's title."""
        found = {}
        for title in ("New High Score", "High Scores", "Tumbler", "Select Players"):
            for w in window_ids(self.title(title), self.proc.pid):
                if w != self.game_id:
                    found[w] = title
        return found

    def new_game(self):
        if self.keyboard:
            self.focus_game()
            self.key(self.alt("CGameDlg", "&File"))
            time.sleep(0.5)
            self.key(self.texts.key("FileMenu", "&New Game"))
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
        """Alt and the Options menu's letter opens it; a menu without a letter
        is still reached from the File menu, then Right."""
        display = os.environ["DISPLAY"]
        ways = [(self.alt("CGameDlg", "&File"), "Right")]
        if self.texts.key("CGameDlg", "Options"):
            ways.insert(0, (self.alt("CGameDlg", "Options"),))
        for keys in ways:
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

    TYPES = ("Inactive", "Human", "Computer")
    SKILLS = {"DARING": "Daring", "NORMAL": "Normal", "CAUTIOUS": "Cautious", "EXPERT": "Expert"}

    def select_players_by_keys(self, computers):
        """Make each seat of computers ({seat number: skill word}) a computer of
        that skill in Options > Select Players with keys alone, then leave by
        Exit.  No key is counted: after each one the dialog is read through
        AT-SPI, and the keys go on until the focus is on the seat, the type or
        the skill wanted (the arrows check the radio button they reach)."""
        self.focus_game()
        self.open_options_menu()
        self.key(self.texts.key("OptionsMenu", "&Select Players"))
        title = self.title("Select Players")
        dlg = self.wait_window(title, 10)
        if not dlg:
            raise RuntimeError("Options > Select Players opened no dialog")
        time.sleep(0.5)
        self.focus(dlg)
        words = lambda english: {self.texts("CSelectPlayersDlg", w) for w in english}
        types, skills = words(self.TYPES), words(self.SKILLS.values())
        for seat, skill in sorted(computers.items()):
            self.reach_seat(title, seat)
            self.tab_to(title, lambda c: c.role == "radio button" and c.name in types, "a type button")
            self.arrow_to(title, self.texts("CSelectPlayersDlg", "Computer"))
            self.tab_to(title, lambda c: c.role == "radio button" and c.name in skills, "a skill button")
            self.arrow_to(title, self.texts("CSelectPlayersDlg", self.SKILLS[skill]))
            self.shot("select-players-seat%d" % seat, dlg)
            self.tab_to(title, lambda c: c.role == "list item", "the seat list", back=True)
        self.key(self.alt("CSelectPlayersDlg", self.texts.first("CSelectPlayersDlg", "E&xit", "&Close")))
        end = time.time() + 5
        while dlg in window_ids(title, self.proc.pid) and time.time() < end:
            time.sleep(0.1)
        if dlg in window_ids(title, self.proc.pid):
            raise RuntimeError("Exit did not close Select Players (%s)" % self.dialogs())
        self.note("Select Players: %s set with the keyboard"
                  % ", ".join("seat %d COMPUTER %s" % c for c in sorted(computers.items())))

    def focused(self, title):
        return self.atspi.focused(title)

    def reach_seat(self, title, seat):
        """Home, then the arrows, until the seat's item has the focus: Right
        or Left in reading order, Down or Up where a row ends."""
        self.key("Home")
        for _ in range(16):
            c = self.focused(title)
            if c is None or c.role != "list item":
                raise RuntimeError("the focus left the seat list (%r)" % c)
            if c.index == seat - 1:
                return
            keys = ("Right", "Down") if c.index < seat - 1 else ("Left", "Up")
            self.key(keys[0])
            moved = self.focused(title)
            if moved is not None and moved.index == c.index:
                self.key(keys[1])
        raise RuntimeError("the arrows never reached seat %d" % seat)

    def tab_to(self, title, wanted, what, back=False):
        """Tab (or Shift+Tab) until the focused control is the one wanted."""
        for _ in range(16):
            c = self.focused(title)
            if c is not None and wanted(c):
                return c
            self.key("shift+Tab" if back else "Tab")
        raise RuntimeError("Tab never reached %s in %s (the focus is on %r)" % (what, title, self.focused(title)))

    def arrow_to(self, title, name):
        """In a group of radio buttons, the arrows until the one of this name
        has the focus and is checked, turning at each end of the group.  The
        button is reached by an arrow even where it is checked already: the
        panel shows the seat clicked last, not the one the arrows selected,
        and only the click that an arrow makes writes into that seat."""
        start = self.focused(title)
        moved = False
        key = "Down"
        for _ in range(20):
            c = self.focused(title)
            moved = moved or (c is not None and start is not None and c.name != start.name)
            if moved and c.role == "radio button" and c.name == name and c.checked:
                return
            self.key(key)
            after = self.focused(title)
            if after is not None and c is not None and after.name == c.name:
                key = "Up" if key == "Down" else "Down"
        raise RuntimeError("the arrows never checked %r (the focus is on %r)" % (name, self.focused(title)))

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
