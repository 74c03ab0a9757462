# Starting and stopping numchart-server in the end-to-end tests. Sourced by the test
# scripts, which call stop_servers on exit.
# shellcheck shell=bash

# shellcheck source=SCRIPTDIR/../../support/script-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/script-lib.sh"

server_pids=()
export server_port=""

# Starts a server on a port of its own choosing on loopback, with its log in LOG; sets
# server_port. Further arguments go to the server.
start_server() {
  local server=$1 log=$2 tenths=0
  shift 2
  timeout --kill-after=5 600 "$server" --listen 127.0.0.1:0 "$@" 2>"$log" &
  server_pids+=($!)
  until grep -q 'pocuva na http://' "$log"; do
    ((tenths < 100)) || fail "the server did not start: $(cat "$log")"
    sleep 0.1
    tenths=$((tenths + 1))
  done
  server_port=$(grep -o 'http://127.0.0.1:[0-9]*' "$log" | head -n 1 | cut -d: -f3)
}

# Stops every server with SIGTERM and fails unless each exits with status 0 (under the
# sanitizers, a leak or any finding at exit makes that status non-zero).
stop_servers_cleanly() {
  local pid status
  for pid in "${server_pids[@]}"; do kill "$pid"; done
  for pid in "${server_pids[@]}"; do
    status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "a server exited with status $status"
  done
  server_pids=()
}

stop_servers() {
  local pid
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${server_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
