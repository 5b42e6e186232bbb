#!/usr/bin/env bash
# Starts or stops the Socket.IO test peer for the integration tests: socketio_peer.sh start|stop <folder>.
# The peer picks free ports and writes them to <folder>/ports.
set -euo pipefail
action=$1
dir=$2
here=$(cd "$(dirname "$0")" && pwd)

case "$action" in
start)
    mkdir -p "$dir"
    rm -f "$dir/ports"
    node "$here/socketio_peer.js" "$dir/ports" >"$dir/log" 2>&1 &
    echo $! >"$dir/pid"
    for _ in $(seq 200); do
        [ -s "$dir/ports" ] && exit 0
        kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
        sleep 0.05
    done
    cat "$dir/log" >&2
    exit 1
    ;;
stop)
    [ -f "$dir/pid" ] && kill "$(cat "$dir/pid")" 2>/dev/null || true
    rm -f "$dir/pid" "$dir/ports"
    ;;
esac
