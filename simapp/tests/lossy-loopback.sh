#!/usr/bin/env bash
# A hosted run and a bot in a network namespace of the test's own, whose
# loopback drops a share of the TCP segments: the host's trace is still the
# local run's, and both ends finish. Exits 77 (skipped) where the machine
# cannot make the namespace or lacks nftables.
#
#   lossy-loopback.sh TUMBLER_SIM [PERCENT]
set -euo pipefail

sim=$1
percent=${2:-5}
if ! command -v nft >/dev/null; then
    echo "skipped: nftables (nft) is not installed, so no loss can be made"
    exit 77
fi
if ! unshare -rn true 2>/dev/null; then
    echo "skipped: this machine does not let the test make a network namespace (unshare -rn)"
    exit 77
fi

scratch=$(mktemp -d -t tumbler-lossy-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
"$sim" --seats NORMAL,NORMAL --games 3 --seed 4 --trace | sed '/^tumbler-sim: /,$d' >"$scratch/local"

# Inside the namespace: only its own loopback exists.
SIM=$sim PERCENT=$percent SCRATCH=$scratch timeout 150 unshare -rn bash -euo pipefail -c '
    ip link set lo up
    nft add table inet loss
    nft add chain inet loss out "{ type filter hook output priority 0; }"
    nft add rule inet loss out meta l4proto tcp numgen random mod 100 lt "$PERCENT" counter drop
    "$SIM" --host 0 --seats NORMAL,NETWORK --games 3 --seed 4 --trace >"$SCRATCH/hosted" 2>"$SCRATCH/host.log" &
    host=$!
    for _ in $(seq 100); do [ -s "$SCRATCH/host.log" ] && break; sleep 0.1; done
    "$SIM" --join "$(head -n 1 "$SCRATCH/host.log")" 2>"$SCRATCH/bot.log"
    wait "$host"
    nft list chain inet loss out | grep -oE "packets [0-9]+" >"$SCRATCH/dropped"
' || { echo "the lossy run failed:"; tail -n 5 "$scratch"/host.log "$scratch"/bot.log 2>/dev/null; exit 1; }

sed -i '/^tumbler-sim: /,$d' "$scratch/hosted"
if grep -q "packets 0$" "$scratch/dropped"; then
    echo "no segment was lost: the loss did not take"
    exit 1
fi
if ! cmp -s "$scratch/local" "$scratch/hosted"; then
    echo "the hosted trace over a loopback losing $percent% of its segments differs from the local one"
    exit 1
fi
echo "the hosted trace over a loopback losing $percent% of its segments ($(cat "$scratch/dropped") dropped) is the local one"
