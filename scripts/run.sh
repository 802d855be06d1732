#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it; arguments go to
# the editor (a scene file to open, --help, --version).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target pavox-nubi
exec build/release/app/pavox-nubi "$@"
