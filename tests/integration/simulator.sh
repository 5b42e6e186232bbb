#!/usr/bin/env bash
# Starts or stops the platform simulator for the integration tests: simulator.sh start|stop <folder>.
# The simulator picks a free port and writes it to <folder>/port.
set -euo pipefail
action=$1
dir=$2
top=$(cd "$(dirname "$0")/../.." && pwd)

case "$action" in
start)
    mkdir -p "$dir"
    rm -f "$dir/port"
    # A short heartbeat, so a test of a silent server waits seconds, not the default 45.
    VESK_SIM_PING_INTERVAL_MS=${VESK_SIM_PING_INTERVAL_MS:-2000} VESK_SIM_PING_TIMEOUT_MS=${VESK_SIM_PING_TIMEOUT_MS:-4000} \
        node "$top/simulator/server.js" --port 0 --port-file "$dir/port" >"$dir/log" 2>&1 &
    echo $! >"$dir/pid"
    for _ in $(seq 200); do
        [ -s "$dir/port" ] && exit 0
        kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
        sleep 0.05
    done
    cat "$dir/log" >&2
    exit 1
    ;;
stop)
    [ -f "$dir/pid" ] && kill "$(cat "$dir/pid")" 2>/dev/null || true
    rm -f "$dir/pid" "$dir/port"
    ;;
esac
