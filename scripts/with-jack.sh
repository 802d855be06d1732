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
# JACK_NO_START_SERVER=1. To see what a restart of the server does, it may
# signal NUBI_JACK_CONTROL (this script's process id): SIGUSR1 stops the
# server, SIGUSR2 starts it again under the same name. Whatever happens, the
# server is stopped when the command ends. Its exit status is the script's.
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
command_pid=""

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
  jack_pid=""
}

# Starts a server under JACK_DEFAULT_SERVER; true once it answers and still
# runs (a server that lost the name to another run exits at once: the one
# that answered was not ours). One that runs already is kept: a second one
# would lose the name, and the first would be left behind unstopped.
start_server() {
  if [ -n "$jack_pid" ] && kill -0 "$jack_pid" 2>/dev/null; then
    return 0
  fi
  taskset -c "$cpu" jackd -n "$JACK_DEFAULT_SERVER" -R -S -d dummy -r 48000 -p 32 >"$log" 2>&1 &
  jack_pid=$!
  for _ in $(seq 100); do
    kill -0 "$jack_pid" 2>/dev/null || break
    if jack_lsp >/dev/null 2>&1; then
      sleep 0.2
      kill -0 "$jack_pid" 2>/dev/null && return 0
      break
    fi
    sleep 0.1
  done
  kill -TERM "$jack_pid" 2>/dev/null || true
  wait "$jack_pid" 2>/dev/null || true
  jack_pid=""
  return 1
}

finish() {
  if [ -n "$command_pid" ] && kill -0 "$command_pid" 2>/dev/null; then
    kill -TERM "$command_pid" 2>/dev/null || true
  fi
  stop_server
  rm -f "$log"
}
trap finish EXIT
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
  if start_server; then
    ready=1
    break
  fi
done
if [ "$ready" -ne 1 ]; then
  echo "$0: the JACK server did not start:" >&2
  cat "$log" >&2
  exit 1
fi

signalled=0
trap 'signalled=1; stop_server' USR1
trap 'signalled=1; start_server || { echo "$0: the JACK server did not start again:" >&2; cat "$log" >&2; }' USR2
export NUBI_JACK_CONTROL=$$

# In the background, so that the signals above are taken while it runs; a
# wait that one of them cut short is waited again (bash keeps the status of
# a command that ended meanwhile). Standard input stays the command's.
taskset -c "$cpu" "$@" <&0 &
command_pid=$!
status=0
while :; do
  signalled=0
  if wait "$command_pid"; then status=0; else status=$?; fi
  [ "$signalled" -eq 1 ] && [ "$status" -gt 128 ] || break
done
command_pid=""
exit "$status"
