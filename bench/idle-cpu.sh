#!/usr/bin/env bash
# CPU that Tumbler uses while a game waits for a person: the real game under a
# private Xvfb, New Game through the keyboard (Alt+F, N) so that the game timer
# runs and the first seat (a person by default) is to choose, then nothing for
# a while. Prints the process's CPU time over that while as % of one core.
#
#   bench/idle-cpu.sh [--binary PATH] [--seconds N] [--scale F] [--aim PCT] [--check]
#
# --binary   the game (default: the first app/tumbler under ${TMPDIR:-/tmp}/*build*
#            or build/ of this checkout).
# --seconds  how long to watch after the settle time (default 45).
# --scale    QT_SCALE_FACTOR for the run (default 1).
# --aim      the largest acceptable share in % (default 0.5); --check exits 1 above it.
#
# Needs Xvfb and xdotool. The game gets fresh settings (startup screen off),
# runtime and working folders, all removed afterwards. The CPU time is
# utime+stime from /proc/PID/stat, in clock ticks of 1/CLK_TCK s.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
binary=""
seconds=45
scale=1
aim=0.5
check=0

die() { echo "idle-cpu.sh: $*" >&2; exit 2; }

while [[ $# -gt 0 ]]; do
    case $1 in
        --binary) binary=${2:?}; shift 2 ;;
        --seconds) seconds=${2:?}; shift 2 ;;
        --scale) scale=${2:?}; shift 2 ;;
        --aim) aim=${2:?}; shift 2 ;;
        --check) check=1; shift ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit 0 ;;
        *) die "unknown option $1 (see --help)" ;;
    esac
done
[[ $seconds =~ ^[1-9][0-9]*$ ]] || die "--seconds wants a positive number"
command -v Xvfb >/dev/null || die "needs Xvfb"
command -v xdotool >/dev/null || die "needs xdotool"
if [[ -z $binary ]]; then
    binary=$(find "$here/../build" "${TMPDIR:-/tmp}"/*build* -path '*/app/tumbler' -type f -perm -u+x -print -quit 2>/dev/null || true)
fi
[[ -x $binary ]] || die "no game found (use --binary)"

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks its own free display and writes its number to the pipe.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1920x1200x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$display_fd" display_no || die "Xvfb did not start"
export DISPLAY=:$display_no

mkdir -p "$scratch/config/Corvane" "$scratch/runtime" "$scratch/work"
chmod 700 "$scratch/runtime"
printf '[General]\nShowStartupScreen=0\n' >"$scratch/config/Corvane/Tumbler.ini"
(cd "$scratch/work" && exec env XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$binary" >"$scratch/game.log" 2>&1) &
game_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --pid "$game_pid" --onlyvisible --name '^Tumbler$' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    kill -0 "$game_pid" 2>/dev/null || die "the game ended by itself: $(cat "$scratch/game.log")"
    sleep 0.1
done
[[ -n $window ]] || die "no game window within 10 s"
xdotool windowfocus --sync "$window"
xdotool key --delay 100 alt+f n
# The first roll's animation and the prompt come first; then the game only waits.
sleep 3

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(cpu_ticks)
end=$(date +%s.%N)
kill -0 "$game_pid" 2>/dev/null || die "the game ended during the wait"

share=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.3f", 100 * t / hz / (e - s) }')
printf 'idle_cpu %s %% of one core over %.1f s (%d ticks of 1/%d s, scale %s, aim %s %%)\n' \
    "$share" "$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')" $((after - before)) "$hz" "$scale" "$aim"
if [[ $check == 1 ]] && awk -v a="$share" -v b="$aim" 'BEGIN { exit !(a > b) }'; then
    exit 1
fi
