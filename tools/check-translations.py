#!/usr/bin/env python3
"""Fails when a translation of the program is incomplete or breaks its source.

Each language's Qt Linguist file is first brought up to date with the sources
in a scratch copy (lupdate adds a new text unfinished), then every text must
have a finished translation that keeps the source's placeholders (%1.., %n),
its line breaks and its one accelerator (&) where the source has one; and no
accelerator letter may be used twice in one context (a menu, a dialog).

    tools/check-translations.py --lupdate LUPDATE --sources LIST FILE.ts -- [LUPDATE OPTIONS]
    tools/check-translations.py --self-test
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n)")
ACCELERATOR = re.compile(r"&([^&\s])")


def accelerators(text):
    return ACCELERATOR.findall(text.replace("&&", ""))


def message_problems(context, source, translations):
    """What is wrong with one message's translations (one per plural form)."""
    problems = []
    where = f"{context}: {source!r}"
    for text in translations:
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            problems.append(f"{where}: the placeholders of {text!r} differ")
        if text.count("\n") != source.count("\n"):
            problems.append(f"{where}: {text!r} has another number of line breaks")
        if len(accelerators(text)) != len(accelerators(source)):
            problems.append(f"{where}: {text!r} should have {len(accelerators(source))} accelerator(s)")
    return problems


def check_tree(root):
    problems = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        letters = {}
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if translation is not None else []
            if not forms and translation is not None:
                forms = [translation.text or ""]
            if kind == "unfinished" or not any(forms):
                problems.append(f"{name}: {source!r} has no finished translation")
                continue
            problems += message_problems(name, source, forms)
            for letter in accelerators(forms[0]):
                other = letters.setdefault(letter.lower(), forms[0])
                if other != forms[0]:
                    problems.append(f"{name}: {other!r} and {forms[0]!r} share the accelerator {letter!r}")
    return problems


def check_file(lupdate, sources, ts_file, options):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, "-silent", *options, "@" + sources, "-ts", copy], check=True)
        return check_tree(ET.parse(copy).getroot())


def ts(*messages, context="CDlg"):
    body = "".join(f"<message><source>{s}</source>{t}</message>" for s, t in messages)
    return ET.fromstring(f"<TS><context><name>{context}</name>{body}</context></TS>")


def done(text):
    return f"<translation>{text}</translation>"


def self_test():
    cases = [
        ("finished", ts(("&amp;Roll", done("&amp;Würfeln")),
                        ("%1 Lost %n points.", done("%1 verliert %n Punkte."))), 0),
        ("unfinished", ts(("Roll", '<translation type="unfinished"></translation>')), 1),
        ("missing translation", ts(("Roll", "")), 1),
        ("empty translation", ts(("Roll", done(""))), 1),
        ("obsolete ignored", ts(("Gone", '<translation type="obsolete">Weg</translation>')), 0),
        ("placeholder lost", ts(("%1 was not found.", done("Nicht gefunden."))), 1),
        ("plural placeholder lost", ts(("%n points", "<translation><numerusform>ein Punkt</numerusform>"
                                        "<numerusform>%n Punkte</numerusform></translation>")), 1),
        ("line break lost", ts(("Game Over.\nWinner is %1", done("Spielende. Es gewinnt %1"))), 1),
        ("accelerator lost", ts(("E&amp;xit", done("Beenden"))), 1),
        ("accelerator doubled", ts(("E&amp;xit", done("&amp;Be&amp;enden"))), 1),
        ("escaped ampersand is no accelerator", ts(("Q &amp;&amp; A", done("F &amp;&amp; A"))), 0),
        ("letter used twice", ts(("E&amp;xit", done("&amp;Beenden")), ("&amp;Help", done("&amp;Bitte"))), 1),
        ("letter twice in two contexts", ET.fromstring(
            "<TS><context><name>A</name><message><source>&amp;Exit</source>" + done("&amp;Ende") + "</message>"
            "</context><context><name>B</name><message><source>&amp;Help</source>" + done("&amp;Eins") +
            "</message></context></TS>"), 0),
    ]
    failed = 0
    for name, tree, expected in cases:
        found = check_tree(tree)
        if len(found) != expected:
            failed += 1
            print(f"self-test {name}: expected {expected} problem(s), found {found}")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 6 or argv[1] != "--lupdate" or argv[3] != "--sources":
        print(__doc__)
        return 2
    lupdate, sources, ts_file = argv[2], argv[4], argv[5]
    options = argv[7:] if len(argv) > 6 and argv[6] == "--" else []
    problems = check_file(lupdate, sources, ts_file, options)
    for problem in problems:
        print(f"{os.path.basename(ts_file)}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
