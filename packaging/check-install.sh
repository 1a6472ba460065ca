#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and checks what a desktop needs:
# every expected file, icon sizes, the desktop entry and the AppStream metainfo.
# Then builds the Debian package and has lintian check it, and hardening-check
# the programs of an optimized build, when those tools are installed.
#   packaging/check-install.sh BUILD_DIR
# Needs desktop-file-validate (desktop-file-utils) and appstreamcli (appstream).
set -uo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR (a configured and built CMake build folder)" >&2
    exit 2
fi
build_dir=$1
app_id=com.example.Tumbler

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ "$failures" -eq 0 ] || exit 1

scratch=$(mktemp -d -t tumbler-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

if ! cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

share=$prefix/share
sizes=(16 32 48 64 128 256)
expected=(
    games/tumbler
    games/tumbler-sim
    lib/games/tumbler/tumbler-discovery.so
    lib/games/tumbler/tumbler-sim-network.so
    share/games/tumbler/tumbler.HLP
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/doc/tumbler/copyright
    share/doc/tumbler/changelog.gz
)
for n in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${n}x${n}/apps/$app_id.png")
done

for file in "${expected[@]}"; do
    # A symbolic link would point back into the source or build tree.
    [ -f "$prefix/$file" ] && [ ! -L "$prefix/$file" ] && [ -s "$prefix/$file" ] ||
        fail "missing, empty or not a plain file: $file"
done
for program in tumbler tumbler-sim; do
    [ -x "$prefix/games/$program" ] || fail "not executable: games/$program"
done
gzip -t "$share/doc/tumbler/changelog.gz" 2>/dev/null || fail "damaged: share/doc/tumbler/changelog.gz"
for page in tumbler tumbler-sim; do
    if [ -f "$share/man/man6/$page.6.gz" ]; then
        gzip -t "$share/man/man6/$page.6.gz" || fail "damaged: share/man/man6/$page.6.gz"
    elif [ ! -s "$share/man/man6/$page.6" ]; then
        fail "missing: share/man/man6/$page.6(.gz)"
    fi
done

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}
for n in "${sizes[@]}"; do
    png=$share/icons/hicolor/${n}x${n}/apps/$app_id.png
    [ -f "$png" ] || continue
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG: $png"
    [ "$(png_size "$png")" = "${n}x${n}" ] || fail "${n}x${n}/apps/$app_id.png is $(png_size "$png")"
done

desktop=$share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
    echo "desktop-file-validate $app_id.desktop"
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ "$exec_line" = "$prefix/games/tumbler %u" ] || fail "Exec=$exec_line does not name the installed game and its link"
    grep -qx "MimeType=x-scheme-handler/tumbler;" "$desktop" || fail "the desktop entry does not open tumbler: links"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's Icon is not $app_id"
    for lang in de fr; do
        grep -q "^Keywords\[$lang\]=" "$desktop" || fail "the desktop entry has no Keywords[$lang]"
    done
fi

metainfo=$share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
    echo "appstreamcli validate --no-net $app_id.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    for lang in de fr; do
        for element in p li caption keyword; do
            grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$element> in $lang"
        done
    done
    for url in homepage help bugtracker; do
        grep -q "<url type=\"$url\">https://" "$metainfo" || fail "the metainfo has no $url address"
    done
fi

# The installed simulator runs from its new place.
if [ -x "$prefix/games/tumbler-sim" ]; then
    "$prefix/games/tumbler-sim" --games 3 --seed 1 --threads 1 --json | grep -q '"games":3' ||
        fail "the installed tumbler-sim does not run"
fi

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
if command -v hardening-check >/dev/null && [ "$build_type" != Debug ]; then
    # Debian 12's own start-up files carry no control-flow marks, so no program
    # linked there can have them.
    hardening-check --nocfprotection "$prefix/games/tumbler" "$prefix/games/tumbler-sim" >"$scratch/hardening.log" ||
        { cat "$scratch/hardening.log"; fail "hardening-check"; }
fi

if command -v lintian >/dev/null && command -v cpack >/dev/null; then
    if cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1; then
        package=$(ls "$scratch"/deb/*.deb)
        recommends=$(dpkg-deb -f "$package" Recommends)
        # xdg-open opens the About box's links; Qt's own buttons need its translations.
        for wanted in xdg-utils qt6-translations-l10n; do
            [[ ", $recommends," == *", $wanted,"* ]] || fail "the package does not recommend $wanted"
        done
        echo "lintian --pedantic $(basename "$package")"
        # Errors and warnings fail; informational and pedantic notes are listed only.
        lintian --pedantic "$package" 2>&1 | grep -v '^running with root privileges' | tee "$scratch/lintian.log"
        ! grep -q '^[EW]: ' "$scratch/lintian.log" || fail "lintian reports errors or warnings"
    else
        cat "$scratch/cpack.log"
        fail "cpack -G DEB"
    fi
else
    echo "lintian or cpack is not installed: the package is not checked"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install check passed: ${#expected[@]} files, man pages, desktop entry and metainfo"
