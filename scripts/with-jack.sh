#!/usr/bin/env bash
# Runs a command against a JACK server of its own: dummy driver, synchronous
# mode (the asynchronous default drops MIDI messages), under a private name,
# so that a server someone else runs on "default" is never joined. The server
# and the command share one CPU: round trips are then steady (an RT server
# preempts the link's busy waits at once instead of waking on another core).
#
#   scripts/with-jack.sh COMMAND [ARGS...]
#
# The command sees JACK_DEFAULT_SERVER (the server's name, nubi-test-1..8) and
# JACK_NO_START_SERVER=1. Its exit status is the script's.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [args...]" >&2
  exit 2
fi
for tool in jackd jack_lsp taskset; do
  command -v "$tool" >/dev/null || { echo "$0: $tool not found (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

# The highest CPU this process may run on, from a list such as "0-3,8,10-11".
cpus=$(taskset -cp $$ | sed 's/.*: *//')
last=${cpus##*,}
cpu=${last##*-}

log=$(mktemp "${TMPDIR:-/tmp}/with-jack.XXXXXX")
jack_pid=""

stop_server() {
  if [ -n "$jack_pid" ] && kill -0 "$jack_pid" 2>/dev/null; then
    kill -TERM "$jack_pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$jack_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$jack_pid" 2>/dev/null || true
    wait "$jack_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# JACK keeps at most 8 servers in its registry and frees an entry left by a
# server that was killed only when a server of the same name starts. Names
# from a small pool, tried in turn, keep the registry from filling up with
# the names of killed servers; a name another run uses is passed over.
export JACK_NO_START_SERVER=1
ready=0
for slot in 1 2 3 4 5 6 7 8; do
  export JACK_DEFAULT_SERVER="nubi-test-$slot"
  if jack_lsp >/dev/null 2>&1; then
    continue
  fi
  taskset -c "$cpu" jackd -n "$JACK_DEFAULT_SERVER" -R -S -d dummy -r 48000 -p 32 >"$log" 2>&1 &
  jack_pid=$!
  for _ in $(seq 100); do
    if ! kill -0 "$jack_pid" 2>/dev/null; then
      break
    fi
    if jack_lsp >/dev/null 2>&1; then
      ready=1
      break
    fi
    sleep 0.1
  done
  # A server that lost the name to another run exits at once: the one that
  # answered was not ours.
  sleep 0.2
  if [ "$ready" -eq 1 ] && kill -0 "$jack_pid" 2>/dev/null; then
    break
  fi
  ready=0
  kill -TERM "$jack_pid" 2>/dev/null || true
  wait "$jack_pid" 2>/dev/null || true
  jack_pid=""
done
if [ "$ready" -ne 1 ]; then
  echo "$0: the JACK server did not start:" >&2
  cat "$log" >&2
  exit 1
fi

status=0
taskset -c "$cpu" "$@" || status=$?
exit "$status"
