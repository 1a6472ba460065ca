#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder it may not use.

Every top-level folder sits in a layer and names the folders it uses
directly; it may include its own headers and those of any folder below it,
never one above it or beside it. A folder's tests/ are part of its folder,
and no other folder includes a header from it. The shared fakes and fixtures
of testing/ are used from any folder that stands on everything the header
used reaches through its includes. The rules side is plain C++: its code
(not its tests) includes no Qt header.

    tools/check-layers.py [SOURCE_ROOT]    check the tree (default: this one)
    tools/check-layers.py --self-test      check the checker on scratch trees
"""

import os
import re
import sys
import tempfile

# Each folder and the folders it uses directly, bottom to top.
LAYERS = {
    "res": [],
    # The translations: Qt Linguist files only, compiled into resources.
    "translations": [],
    # Safe opens, reads, replacements and locks, under every store of a file.
    "files": [],
    "players": [],
    "scores": ["files"],
    "rules": ["players", "scores"],
    "sim": ["rules"],
    "stats": ["rules"],
    # Network play: Qt Core and Qt Network on the simulator's tables.
    "net": ["sim", "stats"],
    # tumbler-sim's main: the simulator's runs, local or across the network.
    "simapp": ["net"],
    # Test support: the most its headers may stand on; each header is checked
    # where it is included by what it reaches.
    "testing": ["rules", "stats", "desktop", "settings", "window"],
    "desktop": ["res", "translations", "files"],
    "settings": ["players", "desktop"],
    # The players' statistics as the game keeps them, beside the settings.
    "statstore": ["desktop", "stats"],
    "dialogs": ["desktop", "players", "scores", "stats", "statstore"],
    "window": ["dialogs", "rules", "settings"],
    # Finding network games on the local network: Qt Core and D-Bus only,
    # its D-Bus code a module loaded on first use.
    "discovery": [],
    # The window's network games over net/ and discovery/: a module loaded on first use.
    "lobby": ["window", "net", "discovery"],
    "app": ["window", "settings", "lobby"],
    # Outside the layers, on top of them.
    "bench": ["app", "sim", "net"],
    "fuzz": ["app", "sim", "net"],
    "packaging": ["res"],
    "tools": [],
}
PLAIN_CPP = {"files", "players", "scores", "rules", "sim", "stats"}
SUPPORT = {"testing"}
# Harnesses that borrow test fixtures as tests do.
HARNESSES = {"bench", "fuzz"}
# Headers the build writes, and the folder that writes them.
GENERATED = {"ArtFingerprint.h": "res"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<Q")


def reachable(layers):
    """Folder -> every folder below it; raises ValueError on a cycle."""
    below, visiting = {}, set()

    def visit(folder, path):
        if folder in below:
            return below[folder]
        if folder in visiting:
            raise ValueError("layers form a cycle: " + " -> ".join(path + [folder]))
        if folder not in layers:
            raise ValueError(f"{path[-1]} uses {folder}, which has no layer")
        visiting.add(folder)
        found = set()
        for used in layers[folder]:
            found |= {used} | visit(used, path + [folder])
        visiting.discard(folder)
        below[folder] = found
        return found

    for folder in layers:
        visit(folder, [])
    return below


def is_test_path(relative):
    return "tests" in relative.split("/")[:-1]


def is_test_code(relative):
    return is_test_path(relative) or relative.split("/", 1)[0] in HARNESSES


def source_files(root, layers):
    for folder in layers:
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders.sort()
            for name in sorted(files):
                path = os.path.join(directory, name)
                yield os.path.relpath(path, root).replace(os.sep, "/")


def header_index(files):
    index = {}
    for relative in files:
        index.setdefault(relative.rsplit("/", 1)[-1], []).append(relative)
    return index


def resolve(include, including, index):
    """The tree's path of a quoted include, or an error text."""
    name = include.rsplit("/", 1)[-1]
    own_dir = including.rsplit("/", 1)[0]
    candidates = [p for p in index.get(name, []) if p.endswith("/" + include)]
    beside = [p for p in candidates if p.rsplit("/", 1)[0] == own_dir]
    if beside:
        return beside[0], None
    if len(candidates) == 1:
        return candidates[0], None
    if candidates:
        return None, "is ambiguous: " + ", ".join(sorted(candidates))
    return None, "names no header of the tree"


def support_reach(root, relative, index, cache):
    """The folders outside test support that a support header stands on, through its includes."""
    if relative in cache:
        return cache[relative]
    cache[relative] = set()  # a header that includes itself again adds nothing
    found = set()
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
        for line in source:
            quoted = QUOTED_INCLUDE.match(line)
            if not quoted or quoted.group(1).endswith(".moc"):
                continue
            if quoted.group(1) in GENERATED:
                found.add(GENERATED[quoted.group(1)])
                continue
            target, error = resolve(quoted.group(1), relative, index)
            if error:
                continue  # reported where the header itself is checked
            folder = target.split("/", 1)[0]
            found |= support_reach(root, target, index, cache) if folder in SUPPORT else {folder}
    cache[relative] = found
    return found


def check_include(relative, line_no, include, index, below, reach, problems):
    if include.endswith(".moc"):
        return
    folder = relative.split("/", 1)[0]
    where = f'{relative}:{line_no}: #include "{include}"'
    if include in GENERATED:
        target, target_folder = None, GENERATED[include]
    else:
        target, error = resolve(include, relative, index)
        if error:
            problems.append(f"{where} {error}")
            return
        target_folder = target.split("/", 1)[0]
    if target and target_folder in SUPPORT and folder not in SUPPORT:
        outside = sorted(reach(target) - below[folder] - {folder})
        if outside:
            folders = ", ".join(f + "/" for f in outside)
            problems.append(f"{where} stands on {folders}, which is not below {folder}/")
        return
    allowed = target_folder == folder or target_folder in below[folder]
    if target and is_test_path(target) and target_folder != folder:
        fixtures = target.rsplit("/", 1)[0] + "/"
        kind = "a test" if is_test_code(relative) else "code that is no test"
        problems.append(f"{where} reaches into {fixtures} from {kind}: shared fixtures belong in testing/")
    elif not allowed:
        problems.append(f"{where} reaches {target_folder}/, which is not below {folder}/")


def check_file(root, relative, index, below, reach, problems):
    folder = relative.split("/", 1)[0]
    no_qt = folder in PLAIN_CPP and not is_test_path(relative)
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
        for line_no, line in enumerate(source, 1):
            quoted = QUOTED_INCLUDE.match(line)
            if quoted:
                check_include(relative, line_no, quoted.group(1), index, below, reach, problems)
            elif no_qt and QT_INCLUDE.match(line):
                problems.append(f"{relative}:{line_no}: {line.strip()} in {folder}/, which is plain C++")


def undeclared_folders(root, layers):
    return sorted(
        name for name in os.listdir(root)
        if name not in layers and os.path.isfile(os.path.join(root, name, "CMakeLists.txt")))


def check_tree(root, layers):
    """The problems of the tree at root."""
    try:
        below = reachable(layers)
    except ValueError as error:
        return [str(error)]
    problems = [f"{name}/ has a CMakeLists.txt but no layer in {os.path.basename(__file__)}"
                for name in undeclared_folders(root, layers)]
    files = list(source_files(root, layers))
    index = header_index(files)
    cache = {}
    reach = lambda header: support_reach(root, header, index, cache)
    for relative in files:
        if relative.endswith(SOURCE_SUFFIXES):
            check_file(root, relative, index, below, reach, problems)
    return problems


TWO_LAYERS = {"base": [], "top": ["base"]}
# Each case: the layers, the files of a scratch tree, and a piece of each problem expected.
SELF_TEST_CASES = [
    ("an include runs down", TWO_LAYERS, {"base/B.h": "", "top/T.cpp": '#include "B.h"\n'}, []),
    ("an include runs up", TWO_LAYERS, {"base/B.cpp": '#include "T.h"\n', "top/T.h": ""},
     ['base/B.cpp:1: #include "T.h" reaches top/']),
    ("layers in a cycle", {"base": ["top"], "top": ["base"]}, {}, ["cycle"]),
    ("a folder without a layer", TWO_LAYERS, {"extra/CMakeLists.txt": ""}, ["extra/ has a CMakeLists.txt"]),
    ("code reaches into tests", TWO_LAYERS, {"top/T.cpp": '#include "F.h"\n', "base/tests/F.h": ""},
     ['top/T.cpp:1: #include "F.h" reaches into base/tests/']),
    ("tests borrow each other's fixtures", TWO_LAYERS,
     {"top/tests/T.cpp": '#include "F.h"\n', "base/tests/F.h": "", "base/tests/B.cpp": '#include "G.h"\n',
      "top/tests/G.h": ""},
     ['top/tests/T.cpp:1: #include "F.h" reaches into base/tests/ from a test',
      'base/tests/B.cpp:1: #include "G.h" reaches into top/tests/ from a test']),
    ("a test reaches up", TWO_LAYERS, {"base/tests/B.cpp": '#include "T.h"\n', "top/T.h": ""},
     ['base/tests/B.cpp:1: #include "T.h" reaches top/']),
    ("an unknown header", TWO_LAYERS, {"top/T.cpp": '\n#include "Gone.h"\n'},
     ['top/T.cpp:2: #include "Gone.h" names no']),
    ("test support used by what it stands on", {"base": [], "top": ["base"], "testing": ["top"]},
     {"testing/F.h": '#include "B.h"\n', "base/B.h": "", "base/tests/B.cpp": '#include "F.h"\n',
      "testing/G.h": '#include "F.h"\n#include "T.h"\n', "top/T.h": "", "base/tests/C.cpp": '#include "G.h"\n',
      "top/T.cpp": '#include "G.h"\n'},
     ['base/tests/C.cpp:1: #include "G.h" stands on top/, which is not below base/']),
    ("two headers of one name", TWO_LAYERS, {"top/T.cpp": '#include "D.h"\n', "base/D.h": "", "base/x/D.h": ""},
     ["is ambiguous"]),
]


def write_tree(root, files):
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


def self_test():
    failures = 0
    for name, layers, files, expected in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            problems = check_tree(root, layers)
        missed = [piece for piece in expected if not any(piece in p for p in problems)]
        if missed or len(problems) != len(expected):
            failures += 1
            print(f"FAIL {name}: expected {expected}, got {problems}")
    print(f"self-test: {len(SELF_TEST_CASES) - failures} of {len(SELF_TEST_CASES)} cases pass")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check_tree(root, LAYERS)
    for problem in problems:
        print("error: " + problem)
    print(f"layers: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
