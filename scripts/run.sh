#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
if [ ! -f app/CMakeLists.txt ]; then
  cmake --build --preset default -j "$(nproc)"
  echo "Built the scene and device libraries; the editor window is not there yet, so nothing is started."
  exit 0
fi
cmake --build --preset default -j "$(nproc)" --target pavox-nubi
exec build/default/app/pavox-nubi "$@"
