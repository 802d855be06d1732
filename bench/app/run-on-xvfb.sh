#!/usr/bin/env bash
# Runs the window benchmarks on a private Xvfb display, which it stops after.
# Usage: bench/app/run-on-xvfb.sh <build folder> [benchmark arguments...]
set -euo pipefail
build=${1:?usage: $0 <build folder> [benchmark arguments...]}
shift
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 1; }

number=93
[ -e "/tmp/.X${number}-lock" ] && { echo "display :${number} is taken" >&2; exit 1; }
Xvfb ":${number}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X${number}" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done

DISPLAY=":${number}" QT_QPA_PLATFORM=xcb "$build/bench/app/app_bench" "$@"
