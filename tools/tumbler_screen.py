"""Reading the Tumbler window from screenshots, and the X tools that take them.

The dice are found as the dark blue squares of the tray and read by counting
their white pips; the other controls are placed through the window's dialog
units, measured from the dice row and the window's size.
"""

import os
import shutil
import subprocess
import tempfile

from PIL import Image, ImageGrab, ImageOps

# ------------------------------------------------------------ X helpers ----


def run(*args, check=True):
    return subprocess.run(args, capture_output=True, text=True, check=check).stdout


def xdo(*args):
    return run("xdotool", *map(str, args), check=False)


def window_ids(title, pid=None):
    """Visible windows with exactly this title, of one process if pid is given
    (other copies of the game may share the display)."""
    owner = ["--pid", str(pid)] if pid else []
    out = xdo("search", "--all", "--onlyvisible", *owner, "--name", "^%s$" % title)
    return [int(w) for w in out.split()]


def geometry(wid):
    """Absolute position and size of a window's client area."""
    info = run("xwininfo", "-id", str(wid), check=False)
    vals = {}
    for line in info.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(key + ":"):
                vals[key] = int(line.split(":")[1])
    if len(vals) < 4:
        return None
    return (vals["Absolute upper-left X"], vals["Absolute upper-left Y"],
            vals["Width"], vals["Height"])


def frame_extents(wid):
    """Left, right, top and bottom of the window manager's frame, if any."""
    out = run("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS", check=False)
    if "=" not in out:
        return 0, 0, 0, 0
    return tuple(int(v) for v in out.split("=")[1].split(","))


def grab(geom):
    x, y, w, h = geom
    return ImageGrab.grab(bbox=(x, y, x + w, y + h), xdisplay=os.environ["DISPLAY"]).convert("RGB")


def lum(p):
    return (p[0] + p[1] + p[2]) / 3


def is_die_blue(p):
    r, g, b = p
    return b > 90 and b > r + 50 and b > g + 30 and r < 90


def is_highlight(p):
    r, g, b = p
    return b > r + 80 and b > 150


# ------------------------------------------------------- reading screen ----


def components(mask, w, h):
    """Bounding boxes and sizes of the 4-connected regions of a mask."""
    seen = bytearray(w * h)
    found = []
    for start in range(w * h):
        if not mask[start] or seen[start]:
            continue
        stack = [start]
        seen[start] = 1
        x0 = y0 = 10 ** 9
        x1 = y1 = -1
        n = 0
        while stack:
            i = stack.pop()
            n += 1
            x, y = i % w, i // w
            x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
            for j in (i - 1 if x else -1, i + 1 if x < w - 1 else -1, i - w, i + w):
                if 0 <= j < w * h and mask[j] and not seen[j]:
                    seen[j] = 1
                    stack.append(j)
        found.append((x0, y0, x1, y1, n))
    return found


class Die:
    def __init__(self, box, value, selected, focused):
        self.box, self.value, self.selected, self.focused = box, value, selected, focused

    @property
    def centre(self):
        x0, y0, x1, y1 = self.box
        return (x0 + x1) // 2, (y0 + y1) // 2


def count_pips(img, box):
    x0, y0, x1, y1 = box
    x0, y0, x1, y1 = x0 + 3, y0 + 3, x1 - 3, y1 - 3
    w, h = x1 - x0 + 1, y1 - y0 + 1
    px = img.crop((x0, y0, x1 + 1, y1 + 1)).load()
    mask = bytearray(w * h)
    for y in range(h):
        for x in range(w):
            if lum(px[x, y]) > 170:
                mask[y * w + x] = 1
    return sum(1 for c in components(mask, w, h) if c[4] >= 4)


def scale_of(box):
    """The screen's scale, from a die face: 32 pixels wide at 100 %."""
    return max(1.0, (box[2] - box[0] + 1) / 32.0)


def is_white_behind(img, box):
    """A selected die stands on white: the ring just outside its face."""
    x0, y0, x1, y1 = box
    k = scale_of(box)
    px = img.load()
    ring = []
    for d in (int(round(3 * k)), int(round(5 * k))):
        for x in range(x0, x1 + 1, 3):
            ring += [px[x, y0 - d], px[x, y1 + d]]
        for y in range(y0, y1 + 1, 3):
            ring += [px[x0 - d, y], px[x1 + d, y]]
    return min(lum(p) for p in ring) >= 252


def has_focus_ring(img, box):
    """The focused die's button frame is drawn in the highlight colour."""
    x0, y0, x1, y1 = box
    k = scale_of(box)
    cy = (y0 + y1) // 2
    px = img.load()
    for x in range(x0 - int(round(3 * k)), max(0, x0 - int(round(18 * k))), -1):
        p = px[x, cy]
        if lum(p) < 215:
            # Between pixels (at 150 %) the frame's first pixel is half grey.
            return any(q[2] > q[0] + 60 for q in (p, px[max(0, x - 1), cy]))
    return False


class Screen:
    """One look at the game window, in client coordinates."""

    def __init__(self, img, row_y=None):
        self.img = img
        w, h = img.size
        self.w, self.h = w, h
        left = int(w * 0.62)
        small = img.crop((0, 0, left, h))
        px = small.load()
        mask = bytearray(left * h)
        for y in range(h):
            for x in range(left):
                if is_die_blue(px[x, y]):
                    mask[y * left + x] = 1
        squares = []
        for x0, y0, x1, y1, n in components(mask, left, h):
            bw, bh = x1 - x0 + 1, y1 - y0 + 1
            if 16 <= bw <= 80 and 0.8 <= bw / bh <= 1.25 and n > 0.6 * bw * bh:
                squares.append((x0, y0, x1, y1))
        squares.sort(key=lambda b: (b[1] // 20, b[0]))
        self.current, self.held = [], []
        if squares:
            # Held dice are never disabled, so at game over they may be the
            # only blue squares: tell the rows apart by where they stand.
            if row_y is None:
                row_y = min(b[1] + b[3] for b in squares) / 2.0
            for b in squares:
                die = Die(b, count_pips(img, b), False, False)
                if abs((b[1] + b[3]) / 2.0 - row_y) < (b[3] - b[1]):
                    die.selected = is_white_behind(img, b)
                    die.focused = has_focus_ring(img, b)
                    self.current.append(die)
                else:
                    self.held.append(die)
            self.current.sort(key=lambda d: d.box[0])
            self.held.sort(key=lambda d: d.box[0])

    def values(self):
        return [d.value for d in self.current]


class Layout:
    """Dialog-unit positions of the game window, fixed from the first look at
    the dice: the window is 377 units wide, its client area ends 141 units
    below the dice row's centre line, and the menu sits above unit 0."""

    def __init__(self, screen):
        self.w, self.h = screen.w, screen.h
        die = screen.current[0]
        cy = die.centre[1]
        self.du_x = screen.w / 377.0
        self.du_y = (screen.h - cy) / 141.0
        self.top = cy - 40 * self.du_y

    def point(self, x, y):
        return int(round(x * self.du_x)), int(round(self.top + y * self.du_y))

    def rect(self, x, y, cx, cy):
        x0, y0 = self.point(x, y)
        x1, y1 = self.point(x + cx, y + cy)
        return x0, y0, x1, y1

    roll = (15, 65, 145, 14)
    end_turn = (170, 65, 50, 14)
    bubble_text = (243, 18, 121, 27)
    players = (241, 90, 124, 80)
    turn_field = (110, 155, 35, 12)
    roll_field = (185, 155, 35, 12)
    score_field = (40, 155, 35, 12)

    def centre(self, item):
        x0, y0, x1, y1 = self.rect(*item)
        return (x0 + x1) // 2, (y0 + y1) // 2

    def button_enabled(self, img, item):
        x0, y0, x1, y1 = self.rect(*item)
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        region = img.crop((cx - 25, cy - 5, cx + 25, cy + 5))
        return min(lum(p) for p in region.getdata()) < 90

    def highlighted_row(self, img):
        """Top edge and height of the selected row of the player list."""
        x0, y0, x1, y1 = self.rect(*self.players)
        x = x1 - 8
        px = img.load()
        run_top = None
        for y in range(y0, y1):
            if is_highlight(px[x, y]):
                if run_top is None:
                    run_top = y
            elif run_top is not None:
                if y - run_top >= 8:
                    return run_top, y - run_top
                run_top = None
        return None


# ------------------------------------------------------------------ OCR ----


OCR = {"on": shutil.which("tesseract") is not None}


def ocr_available():
    return OCR["on"]


def ocr(img, psm=6):
    if not OCR["on"]:
        return None
    w, h = img.size
    px = img.load()
    gray = ImageOps.grayscale(img)
    g = gray.load()
    # A selected row carries white text on the highlight: stretch it to dark
    # ink on white like the other rows.
    for y in range(h):
        if sum(1 for x in range(w) if is_highlight(px[x, y])) > w // 3:
            for x in range(w):
                g[x, y] = max(0, min(255, int(255 - (g[x, y] - 125) * 255 / 130)))
    gray = ImageOps.expand(gray.resize((w * 4, h * 4), Image.LANCZOS), 20, 255)
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        gray.save(f.name)
        out = subprocess.run(["tesseract", f.name, "-", "--psm", str(psm)],
                             capture_output=True, text=True).stdout
    return " ".join(out.split())
