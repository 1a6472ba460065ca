"""The words Tumbler shows, in the language it runs in: window titles, the
names of controls, and the accelerator letters of menus and buttons.

Tumbler picks its language from LANGUAGE, then LANG, as Qt reads them; the
same choice is made here, and each English text is looked up in the
translation file of that language (translations/tumbler_<code>.ts), English
where there is none.
"""

import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "translations")


def language(env=None):
    """The two-letter code of the translation the game will load, or None
    for English: the first language named that is English or that we have."""
    env = os.environ if env is None else env
    names = [n for n in env.get("LANGUAGE", "").split(":") if n]
    for var in ("LC_ALL", "LC_MESSAGES", "LANG"):
        if env.get(var):
            names.append(env[var])
            break
    for name in names:
        code = name.split(".")[0].split("_")[0].split("@")[0].lower()
        if code in ("c", "posix", ""):
            continue
        if code == "en":
            return None
        if os.path.exists(os.path.join(TRANSLATIONS, "tumbler_%s.ts" % code)):
            return code
    return None


class Texts:
    """Looks up a text by its context and its English without the '&'. A
    text the program no longer has is an error, in English too, so that a
    changed text in the game shows here at once."""

    def __init__(self, code=None):
        self.code = code
        self.table = {}
        # English reads the sources of a translation file, which are the program's own texts.
        root = ET.parse(os.path.join(TRANSLATIONS, "tumbler_%s.ts" % (code or "de"))).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                done = code and translation is not None and translation.get("type") != "unfinished"
                text = translation.text if done and translation.text else source
                self.table[(name, source.replace("&", ""))] = text

    def marked(self, context, english):
        """The text as shown, with its '&' where it has an accelerator."""
        try:
            return self.table[(context, english.replace("&", ""))]
        except KeyError:
            raise LookupError("the game has no text %r in %s" % (english, context)) from None

    def first(self, context, *english):
        """The first of these English texts that the game has."""
        for text in english:
            if (context, text.replace("&", "")) in self.table:
                return text
        raise LookupError("the game has none of %s in %s" % (", ".join(map(repr, english)), context))

    def __call__(self, context, english):
        """The text as a screen reader or a title bar gives it."""
        return self.marked(context, english).replace("&", "")

    def key(self, context, english):
        """The accelerator letter (lower case) of the text, None if it has none."""
        text = self.marked(context, english)
        at = text.find("&")
        return text[at + 1].lower() if 0 <= at < len(text) - 1 else None

    def word(self, context, english):
        """A word of the text that OCR reads whole: its longest word of plain
        ASCII letters (the last of the longest), lower case."""
        words = [w.strip(".,;:!?%1234567890").lower() for w in self(context, english).split()]
        plain = [w for w in words if w.isascii() and w.isalpha()]
        return max(reversed(plain), key=len) if plain else None


# What tools/playthrough.py finds the game by: (context, English, whether it
# is typed by its letter). Alternatives in a tuple: the first the game has.
PLAYTHROUGH_TEXTS = [
    ("CAboutDlg", "About Tumbler", False),
    ("CSelectPlayersDlg", "Select Players", False),
    ("CHighScoresDlg", "High Scores", False),
    ("CNewHighScoreDlg", "New High Score", False),
    ("CGameDlg", "&File", True),
    ("CGameDlg", "Options", False),
    ("FileMenu", "&New Game", True),
    ("OptionsMenu", "&Select Players", True),
    ("CGameDlg", "&Roll", True),
    ("CGameDlg", "&End Turn", True),
    ("CSelectPlayersDlg", ("E&xit", "&Close"), True),
    ("CSelectPlayersDlg", "Inactive", False),
    ("CSelectPlayersDlg", "Human", False),
    ("CSelectPlayersDlg", "Computer", False),
    ("CSelectPlayersDlg", "Daring", False),
    ("CSelectPlayersDlg", "Normal", False),
    ("CSelectPlayersDlg", "Cautious", False),
    ("CSelectPlayersDlg", "Expert", False),
    ("GameCommentary", "%1, please select your dice.", False),
]


def check():
    """Every text the playthrough needs, in English and every translation:
    there, with its letter where it is typed. Returns the faults."""
    codes = [None] + sorted(f[len("tumbler_"):-len(".ts")] for f in os.listdir(TRANSLATIONS)
                            if f.startswith("tumbler_") and f.endswith(".ts"))
    faults = []
    for code in codes:
        texts = Texts(code)
        for context, english, typed in PLAYTHROUGH_TEXTS:
            try:
                english = texts.first(context, *english) if isinstance(english, tuple) else english
                if typed and texts.key(context, english) is None:
                    faults.append("%s: %r has no letter in %s" % (code or "en", english, context))
                if context == "GameCommentary" and not texts.word(context, english):
                    faults.append("%s: %r has no word that OCR reads" % (code or "en", english))
            except LookupError as e:
                faults.append("%s: %s" % (code or "en", e))
    return faults


if __name__ == "__main__":
    problems = check()
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
