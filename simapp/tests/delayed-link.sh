#!/usr/bin/env bash
# A hosted run and a bot in two network namespaces of the test's own, joined
# through a link that delays every frame both ways (vde_switch and
# wirefilter; this kernel has no netem): the host's trace is still the local
# run's, and both ends finish. Exits 77 (skipped) where the machine lacks the
# tools or cannot make the namespaces.
#
#   delayed-link.sh TUMBLER_SIM [MILLISECONDS]
set -euo pipefail

sim=$1
delay=${2:-20}
for tool in vde_switch wirefilter ip; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (Debian's vde2 and iproute2 make the delayed link)"
        exit 77
    fi
done
if ! unshare -rn unshare -n true 2>/dev/null; then
    echo "skipped: this machine does not let the test make network namespaces (unshare -rn)"
    exit 77
fi

scratch=$(mktemp -d -t tumbler-delayed-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
"$sim" --seats NORMAL,NORMAL --games 3 --seed 6 --trace | sed '/^tumbler-sim: /,$d' >"$scratch/local"

# The host's namespace holds switch A on tap A (10.99.0.1); the bot's, nested
# in it, switch B on tap B (10.99.0.2); wirefilter joins the two switches.
export SIM=$sim DELAY=$delay SCRATCH=$scratch
timeout 120 unshare -rn bash -euo pipefail -c '
    up() { ip addr add "$2" dev "$1" && ip link set "$1" up; }
    ip link set lo up
    vde_switch --hub --tap tapA --sock "$SCRATCH/swA" --daemon --pidfile "$SCRATCH/swA.pid" </dev/null >/dev/null 2>&1
    for _ in $(seq 50); do ip link show tapA >/dev/null 2>&1 && break; sleep 0.1; done
    up tapA 10.99.0.1/24
    "$SIM" --host 0 --address 10.99.0.1 --seats NORMAL,NETWORK --games 3 --seed 6 --trace \
        >"$SCRATCH/hosted" 2>"$SCRATCH/host.log" &
    host=$!
    for _ in $(seq 100); do [ -s "$SCRATCH/host.log" ] && break; sleep 0.1; done
    unshare -n bash -euo pipefail -c "
        ip link set lo up
        vde_switch --hub --tap tapB --sock \"\$SCRATCH/swB\" --daemon --pidfile \"\$SCRATCH/swB.pid\" </dev/null >/dev/null 2>&1
        for _ in \$(seq 50); do ip link show tapB >/dev/null 2>&1 && break; sleep 0.1; done
        ip addr add 10.99.0.2/24 dev tapB && ip link set tapB up
        # wirefilter reads commands from its standard input: a sleep keeps it
        # open, and ends it by itself should the test not.
        setsid sh -c \"sleep 100 | wirefilter -v \$SCRATCH/swA:\$SCRATCH/swB -d \$DELAY\" </dev/null >/dev/null 2>&1 &
        echo \$! >\"\$SCRATCH/filter.pid\"
        sleep 0.5
        \"\$SIM\" --join \"\$(head -n 1 \"\$SCRATCH/host.log\")\" 2>\"\$SCRATCH/bot.log\"
    " || status=$?
    wait "$host" || status=$?
    helpers=("$(cat "$SCRATCH/swB.pid")" "$(cat "$SCRATCH/swA.pid")")
    kill -- -"$(cat "$SCRATCH/filter.pid")" "${helpers[@]}" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "${helpers[@]}" 2>/dev/null || break; sleep 0.1; done
    exit "${status:-0}"
' || { echo "the delayed run failed:"; tail -n 5 "$scratch"/host.log "$scratch"/bot.log 2>/dev/null; exit 1; }

sed -i '/^tumbler-sim: /,$d' "$scratch/hosted"
if ! cmp -s "$scratch/local" "$scratch/hosted"; then
    echo "the hosted trace over a link delayed by $delay ms each way differs from the local one"
    exit 1
fi
echo "the hosted trace over a link delayed by $delay ms each way is the local one"
