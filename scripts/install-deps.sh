#!/usr/bin/env bash
# Installs the Debian packages that building and running the editor need;
# with --test also the test, sanitizer, fuzzing, benchmark and packaging tool
# chain. Skips what is there.
#   scripts/install-deps.sh [--test]
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config git
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  librtmidi-dev libasound2-dev libjack-jackd2-dev
  libcli11-dev nlohmann-json3-dev
  fonts-liberation fonts-dejavu-core fonts-droid-fallback
)
test_packages=(
  jackd2
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream shared-mime-info dpkg-dev lintian
  xvfb xdotool x11-utils dbus-daemon
  g++-mingw-w64-x86-64-posix googletest wine wine64
  acl
  qemu-system-x86 linux-image-amd64 busybox-static
  python3-jsonschema bash-completion fish zsh
)

case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# jackd2 otherwise stops to ask about realtime priority.
echo "jackd2 jackd/tweak_rt_limits boolean false" | "${sudo_cmd[@]}" debconf-set-selections
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
