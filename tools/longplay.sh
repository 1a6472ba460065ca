#!/usr/bin/env bash
# Long play, minutes rather than seconds, so it stays out of ./dev test:
#   1. tumbler-sim plays 10,000 and then 1,000,000 games of mixed seats. Both
#      runs must finish within a time limit (a game that never ends would hold
#      them up) and the long run's peak memory must be that of the short one.
#   2. The real game window plays 200 computer games, shown and painting every
#      frame of every roll: in flat memory in a release build, and clean under
#      AddressSanitizer and LeakSanitizer in the sanitize build.
#
# Usage: tools/longplay.sh [--no-sanitize]
# Build folders: $TUMBLER_LONG_BUILD_DIR (default build-long) and
# $TUMBLER_SANITIZE_BUILD_DIR (default build-sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."

LONG_DIR=${TUMBLER_LONG_BUILD_DIR:-build-long}
SAN_DIR=${TUMBLER_SANITIZE_BUILD_DIR:-build-sanitize}
SEATS=DARING,NORMAL,CAUTIOUS,NORMAL
SEED=${TUMBLER_LONGPLAY_SEED:-20240601}
THREADS=$(nproc)
SANITIZE=1
case "${1:-}" in
"") ;;
--no-sanitize) SANITIZE=0 ;;
*) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac

if [ ! -x /usr/bin/time ]; then
    echo "longplay.sh needs GNU time (Debian package time) for the peak memory" >&2
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build() { # preset, folder
    cmake --preset "$1" -B "$2" -DTUMBLER_LONG_TESTS=ON >/dev/null
    cmake --build "$2"
}

# Plays $1 games within $2 seconds; sets PEAK_KIB and SECONDS_TAKEN.
simulate() {
    local games=$1 limit=$2 status=0
    /usr/bin/time -o "$scratch/time" -f '%M %e' \
        timeout "$limit" "$LONG_DIR/sim/tumbler-sim" --seats "$SEATS" --games "$games" --seed "$SEED" \
        --threads "$THREADS" --json >"$scratch/sim.json" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "tumbler-sim failed on $games games (status $status; 124 means it ran out of time)" >&2
        exit 1
    fi
    if ! grep -q "\"games\":$games," "$scratch/sim.json"; then
        echo "tumbler-sim did not report $games finished games:" >&2
        cat "$scratch/sim.json" >&2
        exit 1
    fi
    read -r PEAK_KIB SECONDS_TAKEN < <(tail -n 1 "$scratch/time")
    echo "tumbler-sim: $games games in ${SECONDS_TAKEN} s on $THREADS threads, peak RSS ${PEAK_KIB} KiB"
}

build default "$LONG_DIR"

simulate 10000 600
short_peak=$PEAK_KIB
simulate 1000000 3600
long_peak=$PEAK_KIB
# A little slack for the allocator; a leak of a byte a game would be a megabyte.
if [ "$long_peak" -gt $((short_peak + short_peak / 20 + 256)) ]; then
    echo "peak memory grew from $short_peak KiB (10,000 games) to $long_peak KiB (1,000,000 games)" >&2
    exit 1
fi

# Runs the tests labelled long in build folder $1; the whole output goes to
# $1/longplay.log, the figures to the terminal.
play_in_window() {
    local log=$1/longplay.log
    if ! ctest --test-dir "$1" -L long --output-on-failure -V >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    grep -E 'QINFO' "$log" | sed 's/^.*QINFO  : //'
}

export QT_QPA_PLATFORM=offscreen
play_in_window "$LONG_DIR"

if [ "$SANITIZE" -eq 1 ]; then
    build sanitize "$SAN_DIR"
    (
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        play_in_window "$SAN_DIR"
    )
fi
echo "long play: all passed"
