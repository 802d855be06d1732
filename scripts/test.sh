#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the optimised build,
# its tests over the kernel's ALSA sequencer in a small virtual machine, the
# Debian package built from it and started as installed, the
# AddressSanitizer+UBSan build (over ALSA too), the Windows build of the libraries under
# Wine, the ThreadSanitizer build of the threaded parts, and a short run of
# each fuzzer. Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

# NUBI_JOBS limits the parallel build and test jobs on a shared machine.
jobs=${NUBI_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
fuzz_seconds=${NUBI_FUZZ_SECONDS:-20}

section() { printf '\n==== %s\n' "$*"; }

# JACK tests each run their own server pinned to one CPU: they go one at a time.
run_suite() {
  local preset=$1
  section "build: $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  section "tests: $preset"
  ctest --preset "$preset" -LE 'jack|alsa' -j "$jobs"
  if ctest --preset "$preset" -N -L jack | grep -q 'Total Tests: [1-9]'; then
    ctest --preset "$preset" -L jack
  fi
}

# The kernel's ALSA sequencer, which this machine's kernel may lack: the tests
# labelled "alsa" run in a small virtual machine (skipped, saying why, when a
# part of it cannot be had).
run_alsa() {
  local preset=$1 status=0
  section "tests: $preset over ALSA (virtual machine)"
  scripts/with-alsa-vm.sh --writable "build/$preset/Testing" ctest --preset "$preset" -L alsa --output-on-failure ||
    status=$?
  [ "$status" -eq 77 ] && return 0
  return "$status"
}

run_suite default
run_alsa default

section "package"
rm -f build/default/pavox-nubi_*.deb
cpack --preset default
scripts/check-package.sh build/default/pavox-nubi_*.deb

run_suite asan
run_alsa asan

# scene/ and device/ for Windows, their tests under Wine.
section "build: mingw"
cmake --preset mingw
cmake --build --preset mingw -j "$jobs"
section "tests: mingw (Wine)"
# Under load Wine now and then fails to start a test program at all (it ends
# in a hundredth of a second with no output); a second run tells that apart
# from a test that fails.
ctest --preset mingw -j "$jobs" --repeat until-pass:2

section "build: tsan"
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
section "tests: tsan"
ctest --preset tsan -j "$jobs"

section "fuzz (${fuzz_seconds} s each)"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$corpus/lines" "$corpus/integer" "$corpus/scene" "$corpus/device" "$corpus/json"
cp assets/DefPara.ini assets/NotePara.ini "$corpus/lines/"
printf '0x7F' >"$corpus/integer/hex"
head -c 3920 /dev/zero >"$corpus/scene/zero.nubi"
head -c 2200 /dev/urandom >"$corpus/device/random"
# The shipped defaults in the JSON form (by the default build's nubi) and a
# version 1 file seed the JSON reader.
build/default/tools/nubi/nubi --quiet new --json - >"$corpus/json/bank.json"
cp tests/data/version1.json "$corpus/json/"
# The fuzzer's generator wraps what follows "#" N K in N * 256 containers: 50,176 arrays here.
printf '#\xc4\x000' >"$corpus/json/deep"
# target:corpus:longest input[:dictionary]
for target in LineListFuzzer:lines:8192 IntegerTextFuzzer:integer:8192 SceneFileFuzzer:scene:8192 \
  DeviceLinkFuzzer:device:8192 SceneJsonFuzzer:json:32768:tests/fuzz/SceneJson.dict; do
  IFS=: read -r name dir max_len dict <<<"$target"
  extra=()
  [ -n "$dict" ] && extra=(-dict="$dict")
  echo "-- $name"
  build/fuzz/tests/fuzz/"$name" -max_total_time="$fuzz_seconds" -max_len="$max_len" -print_final_stats=0 \
    -artifact_prefix="$corpus/" "${extra[@]}" "$corpus/$dir" 2>&1 | tail -n 2
  # libFuzzer exits non-zero on a crash or sanitizer report; pipefail carries it.
done

section "all tests passed"
