#!/usr/bin/env bash
# Start-up benchmark: Tumbler's real start-up (startup screen off) against a
# bare Qt dialog with a dozen buttons, both built in the same tree, timed to
# the first painted frame of their window, with the peak memory of the process.
#
#   bench/startup.sh [--build-dir DIR] [--no-build] [--runs N] [--warmup N]
#                    [--platform offscreen|xvfb|all] [--cpus LIST] [--settle SEC] [--aim RATIO]
#                    [--cold] [--json] [--check] [--no-install]
#
# --build-dir   a configured tree holding (or to build) bench_startup_tumbler and
#               bench_startup_bare; without it the script configures its own
#               under ${TMPDIR:-/tmp} (RelWithDebInfo, Ninja).
# --no-build    use the harnesses as they are.
# --runs        counted runs of each harness per platform (default 20), the two
#               taking turns; --warmup runs come first, uncounted (default 1).
# --platform    offscreen (QT_QPA_PLATFORM=offscreen), xvfb (xcb on a private
#               Xvfb through xvfb-run -a), or all: both, xvfb where it is installed
#               (the default).
# --cpus        pin both harnesses to these CPUs (a taskset list: 0-1 stands in
#               for a two-core machine).
# --settle      pause before each run (default 0.2 s), so that what a run leaves
#               the system to finish (the game writes its settings as it closes)
#               never overlaps the next one.
# --aim         the largest acceptable tumbler/bare ratio (default 1.3).
# --cold        a fresh XDG_CACHE_HOME for every run, as at a player's very first
#               start: the game then draws all its art instead of taking the
#               drawings its art cache kept from the run before.
# --json        one JSON object on stdout instead of the tables.
# --check       exit 1 when a ratio is above the aim.
# --no-install  never apt-get Debian's time; without /usr/bin/time the peak
#               memory is the harness's own VmHWM at its first frame.
#
# Each run gets fresh folders: XDG_CONFIG_HOME holding Corvane/Tumbler.ini
# ([General] ShowStartupScreen=0), XDG_RUNTIME_DIR (0700, on /dev/shm where
# there is one, as a desktop's /run/user is a tmpfs) and the working directory.
# XDG_CACHE_HOME is one folder for the whole measurement (the warm-up run fills
# the game's art cache, as a player's first start does), unless --cold.
# Time runs from the launcher's stamp just before the start (BENCH_LAUNCH_US)
# to the end of the window's first frame; peak memory is the maximum resident
# set size from /usr/bin/time -f %M.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/.." && pwd)

build_dir=""
do_build=1
runs=20
warmup=1
platform=all
cpus=""
settle=0.2
aim=1.3
cold=0
json=0
check=0
install=1
measure_only=""
results=""

die() { echo "startup.sh: $*" >&2; exit 2; }
note() { [[ $json == 1 ]] || echo "$*" >&2; }

while [[ $# -gt 0 ]]; do
    case $1 in
        --build-dir) build_dir=${2:?}; shift 2 ;;
        --no-build) do_build=0; shift ;;
        --runs) runs=${2:?}; shift 2 ;;
        --warmup) warmup=${2:?}; shift 2 ;;
        --platform) platform=${2:?}; shift 2 ;;
        --cpus) cpus=${2:?}; shift 2 ;;
        --settle) settle=${2:?}; shift 2 ;;
        --aim) aim=${2:?}; shift 2 ;;
        --cold) cold=1; shift ;;
        --json) json=1; shift ;;
        --check) check=1; shift ;;
        --no-install) install=0; shift ;;
        # Internal: the measuring loop alone, run again inside xvfb-run.
        --measure) measure_only=${2:?}; results=${3:?}; shift 3 ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit 0 ;;
        *) die "unknown option $1 (see --help)" ;;
    esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "--runs wants a positive number"
[[ $warmup =~ ^[0-9]+$ ]] || die "--warmup wants a number"
[[ $aim =~ ^[0-9]+([.][0-9]+)?$ ]] || die "--aim wants a number"
[[ $settle =~ ^[0-9]+([.][0-9]+)?$ ]] || die "--settle wants a number of seconds"
case $platform in offscreen|xvfb|all) ;; *) die "--platform is offscreen, xvfb or all" ;; esac

find_harness() {
    local found
    found=$(find "$build_dir" -type f -name "$1" -perm -u+x -print -quit 2>/dev/null)
    [[ -n $found ]] || die "no $1 under $build_dir (build it, or drop --no-build)"
    echo "$found"
}

# --- the measuring loop -----------------------------------------------------
# One run; appends to $results:
#   platform name frame_ms paint_ms static_init_ms proc_start_ms wall_ms rss_kb hwm_kb
run_once() {
    local qpa=$1 name=$2 exe=$3 counted=$4
    local scratch runtime start end line rss timer=()
    scratch=$(mktemp -d "$scratch_root/run.XXXXXX")
    runtime=$(mktemp -d "$runtime_root/run.XXXXXX")
    mkdir -p "$scratch/config/Corvane" "$scratch/cwd" "$scratch/cache"
    local cache=$cache_root
    [[ $cold == 0 ]] || cache=$scratch/cache
    chmod 700 "$runtime"
    printf '[General]\nShowStartupScreen=0\n' >"$scratch/config/Corvane/Tumbler.ini"
    # -o keeps the figure apart from what the harness itself prints.
    [[ $have_time == 0 ]] || timer=(/usr/bin/time -f %M -o "$scratch/rss")

    sleep "$settle"
    # Nothing but the timer and taskset stands between the stamp and the
    # harness; a run that hangs is ended by the harness's own alarm.
    start=${EPOCHREALTIME//[!0-9]/}
    if ! (cd "$scratch/cwd" &&
          export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$runtime" XDG_CACHE_HOME="$cache" \
                 QT_QPA_PLATFORM="$qpa" BENCH_LAUNCH_US="$start" &&
          exec "${pin[@]}" "${timer[@]}" "$exe" >"$scratch/out" 2>"$scratch/err"); then
        cat "$scratch/err" >&2
        die "$name did not end cleanly on $qpa (its files are kept in $scratch)"
    fi
    end=${EPOCHREALTIME//[!0-9]/}

    line=$(grep '^first_frame ' "$scratch/out") || die "$name printed no first_frame line on $qpa ($scratch)"
    rss=-1
    [[ $have_time == 0 ]] || rss=$(tail -n 1 "$scratch/rss")
    if [[ $counted == 1 ]]; then
        awk -v p="$qpa" -v n="$name" -v wall="$((end - start))" -v rss="$rss" '{
                for (i = 2; i <= NF; ++i) { split($i, kv, "="); f[kv[1]] = kv[2] }
                if (rss < 0) rss = f["hwm_kb"]
                printf "%s %s %s %s %s %s %.3f %s %s\n", p, n, f["frame_ms"], f["paint_ms"],
                       f["since_static_init_ms"], f["since_proc_start_ms"], wall / 1000, rss, f["hwm_kb"]
            }' <<<"$line" >>"$results"
    fi
    rm -rf "$scratch" "$runtime"
}

measure() {
    local qpa=$1 tumbler bare i
    tumbler=$(find_harness bench_startup_tumbler)
    bare=$(find_harness bench_startup_bare)
    scratch_root=$(mktemp -d "${TMPDIR:-/tmp}/tumbler-startup.XXXXXX")
    local shm=/dev/shm
    [[ -d $shm && -w $shm ]] || shm=$scratch_root
    runtime_root=$(mktemp -d "$shm/tumbler-startup.XXXXXX")
    cache_root=$scratch_root/cache
    mkdir -p "$cache_root"
    trap 'rm -rf "$scratch_root" "$runtime_root"' EXIT
    pin=()
    [[ -z $cpus ]] || pin=(taskset -c "$cpus")
    have_time=0
    [[ ! -x /usr/bin/time ]] || have_time=1

    for ((i = 0; i < warmup; ++i)); do
        run_once "$qpa" tumbler "$tumbler" 0
        run_once "$qpa" bare "$bare" 0
    done
    # Taking turns, and swapping who goes first, keeps the machine's drifts out of the ratio.
    for ((i = 0; i < runs; ++i)); do
        if ((i % 2 == 0)); then
            run_once "$qpa" tumbler "$tumbler" 1
            run_once "$qpa" bare "$bare" 1
        else
            run_once "$qpa" bare "$bare" 1
            run_once "$qpa" tumbler "$tumbler" 1
        fi
    done
}

if [[ -n $measure_only ]]; then
    [[ -n $build_dir ]] || die "--measure needs --build-dir"
    measure "$measure_only"
    exit 0
fi

# --- tools and build --------------------------------------------------------
if [[ ! -x /usr/bin/time && $install == 1 && $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
    note "installing Debian's time for the peak memory..."
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq time >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null 2>&1 && apt-get install -y -qq time >/dev/null 2>&1; } || true
fi
rss_source=time
if [[ ! -x /usr/bin/time ]]; then
    rss_source=vmhwm
    note "no /usr/bin/time (Debian package: time): peak memory is VmHWM at the first frame"
fi

if [[ -z $build_dir ]]; then
    build_dir=${TMPDIR:-/tmp}/tumbler-startup-build
    if [[ $do_build == 1 && ! -f $build_dir/CMakeCache.txt ]]; then
        top=$source_dir
        if ! grep -Eq '^[[:space:]]*add_subdirectory\([[:space:]]*bench[[:space:]]*\)' "$source_dir/CMakeLists.txt"; then
            # The tree does not include this folder yet: a throwaway top level does.
            top=$build_dir-top
            mkdir -p "$top"
            cat >"$top/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(TumblerStartupBench LANGUAGES CXX)
add_subdirectory("$source_dir" src)
add_subdirectory("$here" bench)
EOF
        fi
        note "configuring $build_dir..."
        cmake -S "$top" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
fi
[[ -d $build_dir ]] || die "no build directory $build_dir"
if [[ $do_build == 1 ]]; then
    note "building the harnesses in $build_dir..."
    cmake --build "$build_dir" --target bench_startup_tumbler bench_startup_bare >/dev/null ||
        die "the build failed: cmake --build $build_dir --target bench_startup_tumbler bench_startup_bare"
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
case $build_type in
    Release|RelWithDebInfo|MinSizeRel) ;;
    *) note "warning: build type '${build_type:-none}' is not an optimised one" ;;
esac
# The game's sources that the build dir was configured from, which need not be this checkout.
game_dir=$(sed -n 's/^Tumbler_SOURCE_DIR:STATIC=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
commit=$(git -C "${game_dir:-/nonexistent}" rev-parse --short HEAD 2>/dev/null || echo unknown)
if [[ $commit != unknown && -n $(git -C "$game_dir" status --porcelain --untracked-files=no 2>/dev/null) ]]; then
    commit+="+changes"
fi

# --- runs -------------------------------------------------------------------
all_results=$(mktemp "${TMPDIR:-/tmp}/tumbler-startup-results.XXXXXX")
trap 'rm -f "$all_results"' EXIT
platforms=()
[[ $platform == xvfb ]] || platforms+=(offscreen)
if [[ $platform != offscreen ]]; then
    if command -v xvfb-run >/dev/null; then
        platforms+=(xcb)
    elif [[ $platform == xvfb ]]; then
        die "xvfb-run is missing (Debian package: xvfb)"
    else
        note "no xvfb-run (Debian package: xvfb): offscreen only"
    fi
fi

for qpa in "${platforms[@]}"; do
    note "measuring on $qpa: $warmup warm-up and $runs counted runs of each..."
    args=(--build-dir "$build_dir" --runs "$runs" --warmup "$warmup" --settle "$settle" --measure "$qpa" "$all_results")
    [[ $cold == 0 ]] || args+=(--cold)
    [[ -z $cpus ]] || args+=(--cpus "$cpus")
    if [[ $qpa == xcb ]]; then
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "${BASH_SOURCE[0]}" "${args[@]}"
    else
        bash "${BASH_SOURCE[0]}" "${args[@]}"
    fi
done

# --- report -----------------------------------------------------------------
verdict=0
awk -v aim="$aim" -v json="$json" -v runs="$runs" -v plats="${platforms[*]}" -v commit="$commit" \
    -v rss_source="$rss_source" -v cpus="${cpus:-all}" -v start="$([[ $cold == 1 ]] && echo cold || echo warm)" '
    function median(key,    n, i, j, t, v) {
        n = count[key]
        for (i = 1; i <= n; ++i) v[i] = data[key, i]
        for (i = 2; i <= n; ++i) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]; v[j + 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function row(label, key, format) {
        printf "  %-28s " format " " format " %8.2f\n", label, t[key], b[key], t[key] / b[key]
    }
    BEGIN { nf = split("frame_ms paint_ms static_init_ms proc_start_ms wall_ms rss_kb hwm_kb", fields, " ") }
    { for (i = 1; i <= nf; ++i) { key = $1 SUBSEP $2 SUBSEP fields[i]; data[key, ++count[key]] = $(i + 2) } }
    END {
        np = split(plats, p, " ")
        within = 1
        if (json)
            printf "{\"commit\":\"%s\",\"aim\":%s,\"runs\":%d,\"cpus\":\"%s\",\"start\":\"%s\",\"peak_rss_from\":\"%s\",\"platforms\":{",
                   commit, aim, runs, cpus, start, rss_source
        else
            printf "commit %s, %d runs of each, cpus %s, %s starts; medians\n", commit, runs, cpus, start
        for (k = 1; k <= np; ++k) {
            for (i = 1; i <= nf; ++i) {
                t[fields[i]] = median(p[k] SUBSEP "tumbler" SUBSEP fields[i])
                b[fields[i]] = median(p[k] SUBSEP "bare" SUBSEP fields[i])
            }
            rt = t["frame_ms"] / b["frame_ms"]; rm = t["rss_kb"] / b["rss_kb"]
            ok = rt <= aim && rm <= aim
            if (!ok) within = 0
            if (json) {
                printf "%s\"%s\":{", (k > 1 ? "," : ""), p[k]
                for (s = 1; s <= 2; ++s) {
                    printf "%s\"%s\":{", (s > 1 ? "," : ""), (s == 1 ? "tumbler" : "bare")
                    for (i = 1; i <= nf; ++i)
                        printf "%s\"%s\":%s", (i > 1 ? "," : ""), fields[i], (s == 1 ? t[fields[i]] : b[fields[i]])
                    printf "}"
                }
                printf ",\"ratio_time\":%.3f,\"ratio_rss\":%.3f,\"within_aim\":%s}", rt, rm, ok ? "true" : "false"
            } else {
                printf "\n%s\n  %-28s %12s %12s %8s\n", p[k], "", "tumbler", "bare", "ratio"
                row("first frame (ms)", "frame_ms", "%12.1f")
                row("  first paint event (ms)", "paint_ms", "%12.1f")
                row("  frame, from static init", "static_init_ms", "%12.1f")
                row("  frame, from /proc start", "proc_start_ms", "%12.1f")
                row("  launch to exit (ms)", "wall_ms", "%12.1f")
                row("peak RSS (KiB)", "rss_kb", "%12d")
                row("  VmHWM at first frame", "hwm_kb", "%12d")
                printf "  verdict: %s (aim: at most %.2fx for both time and memory)\n", ok ? "within aim" : "ABOVE AIM", aim
            }
        }
        if (json) printf "},\"within_aim\":%s}\n", within ? "true" : "false"
        exit within ? 0 : 3
    }' "$all_results" || verdict=$?
[[ $verdict == 0 || $verdict == 3 ]] || die "could not summarise the runs"
if [[ $check == 1 && $verdict == 3 ]]; then
    exit 1
fi
exit 0
