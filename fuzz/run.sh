#!/usr/bin/env bash
# Builds the fuzz harnesses with Clang and runs each one for a while on a scratch
# copy of its seed corpus. Exits non-zero when any harness finds a crash, a
# sanitizer report, a broken check, a hang or runaway memory.
#
#   fuzz/run.sh [SECONDS_EACH] [BUILD_DIR]     (defaults: 12, build-fuzz)
#
# A failing input is kept in BUILD_DIR/fuzz-findings/; replay it with
#   BUILD_DIR/fuzz/<harness> <file>
set -euo pipefail

seconds=${1:-12}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)
harnesses=(fuzz_highscores fuzz_seatstring fuzz_settings fuzz_helpfile fuzz_simargs fuzz_artcache fuzz_statistics
           fuzz_ruleset fuzz_netmessages)

if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: fuzz/run.sh [SECONDS_EACH] [BUILD_DIR]" >&2
    exit 2
fi
for tool in clang++ cmake ninja; do
    if ! command -v "$tool" >/dev/null; then
        echo "fuzz/run.sh: $tool is missing (apt-get install -y clang libclang-rt-14-dev cmake ninja-build)" >&2
        exit 2
    fi
done

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
attach=(-UCMAKE_PROJECT_Tumbler_INCLUDE)
if ! grep -Eq '^[^#]*add_subdirectory\([[:space:]]*fuzz[[:space:])]' "$root/CMakeLists.txt"; then
    # The top-level CMakeLists.txt does not take this folder in yet: add it right
    # after the top-level project() call.
    echo 'add_subdirectory(fuzz)' >"$build/AttachFuzzFolder.cmake"
    attach=(-DCMAKE_PROJECT_Tumbler_INCLUDE="$build/AttachFuzzFolder.cmake")
fi

echo "== configuring $build"
cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer $sanitizers" \
    -DTUMBLER_FUZZ=ON "${attach[@]}" >"$build/fuzz-configure.log" 2>&1 ||
    { cat "$build/fuzz-configure.log"; exit 1; }

echo "== building ${harnesses[*]}"
cmake --build "$build" --target "${harnesses[@]}" >"$build/fuzz-build.log" 2>&1 ||
    { tail -n 60 "$build/fuzz-build.log"; exit 1; }

scratch=$(mktemp -d -t tumbler-fuzz-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
findings="$build/fuzz-findings"
mkdir -p "$findings"

# The figure of the last status line that libFuzzer printed, e.g. cov: or ft:.
last_figure() {
    grep -E '^#[0-9]+' "$1" | tail -n 1 | grep -oE "$2 [0-9]+" | grep -oE '[0-9]+' || echo "?"
}
final_stat() {
    grep -E "^stat::$2:" "$1" | grep -oE '[0-9]+$' || echo "?"
}

failed=()
echo "== fuzzing, ${seconds}s each"
for harness in "${harnesses[@]}"; do
    corpus="$scratch/$harness"
    mkdir -p "$corpus"
    cp "$root/fuzz/corpus/$harness/"* "$corpus/"
    dictionary=()
    [[ -f $root/fuzz/dict/$harness.dict ]] && dictionary=(-dict="$root/fuzz/dict/$harness.dict")
    log="$scratch/$harness.log"
    status=0
    (cd "$scratch" && "$build/fuzz/$harness" "$corpus" "${dictionary[@]}" \
        -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$harness-") >"$log" 2>&1 || status=$?
    summary="$(final_stat "$log" number_of_executed_units) execs ($(final_stat "$log" average_exec_per_sec)/s)"
    summary+=", cov $(last_figure "$log" cov:), ft $(last_figure "$log" ft:)"
    summary+=", corpus $(last_figure "$log" corp:) units, $(final_stat "$log" new_units_added) new"
    if ((status != 0)); then
        failed+=("$harness")
        printf '%-16s FAILED (exit %d): %s\n' "$harness" "$status" "$summary"
        grep -E 'check failed|ERROR: |runtime error|SUMMARY|Test unit written' -A 3 "$log" | head -n 40 | sed 's/^/    /'
        cp "$log" "$findings/$harness.log"
    else
        printf '%-16s ok: %s\n' "$harness" "$summary"
    fi
done

if ((${#failed[@]})); then
    echo "fuzzing found faults in: ${failed[*]} (inputs and logs in $findings)"
    exit 1
fi
echo "fuzzing found no fault"
