#!/usr/bin/env bash
# Fails when a C++ source of the tree is not laid out as .clang-format says.
# Another clang-format than Debian 12's lays some lines out differently, so
# the check is skipped (status 77) unless that version is found.
#
#   tools/check-format.sh [SOURCE_DIR]     tools/check-format.sh --fix [SOURCE_DIR]
set -euo pipefail

fix=false
if [ "${1:-}" = "--fix" ]; then
    fix=true
    shift
fi
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
wanted=14

tool=
for candidate in clang-format-$wanted clang-format; do
    if command -v "$candidate" >/dev/null &&
        "$candidate" --version | grep -Eq "version $wanted\."; then
        tool=$candidate
        break
    fi
done
if [ -z "$tool" ]; then
    echo "check-format: clang-format $wanted is not installed (apt-get install clang-format): skipped"
    exit 77
fi

cd "$root"
# The tree's own sources: not the build folders, nor anything git leaves out.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if $fix; then
    "$tool" -i "${files[@]}"
    exit 0
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
if ! "$tool" --dry-run --Werror "${files[@]}" 2>"$errors"; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: error' "$errors" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    echo "check-format: run tools/check-format.sh --fix"
    exit 1
fi
echo "check-format: ${#files[@]} files formatted as .clang-format says"
