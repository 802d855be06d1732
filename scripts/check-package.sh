#!/usr/bin/env bash
# Checks a built .deb as a user would meet it: unpacks it into a scratch root
# (dpkg -x), checks that the files the desktop needs are in it, and starts the
# unpacked editor on a private Xvfb display from an empty home and an empty
# working directory with a scene file, by the desktop file's Exec line. The editor passes when a
# normal window with the program's icon and a title naming the file comes up
# and no dialog does (an unreadable start-up file or scene file is reported
# in a message box).
# Two runs that must fail show that the check can tell: a scene file that is
# not there, and a package whose data folder is missing.
#
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail

deb=${1:?usage: $0 PACKAGE.deb}
for tool in dpkg-deb apt-get Xvfb xdotool xprop desktop-file-validate update-desktop-database \
  update-mime-database appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$0: $tool not found (scripts/install-deps.sh --test installs it)" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/check-package.XXXXXX")
xvfb_pid=""
editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

root=$scratch/root
dpkg-deb -x "$deb" "$root"
echo "-- unpacked $(basename "$deb"): $(find "$root" -type f | wc -l) files"

for file in usr/bin/pavox-nubi usr/bin/nubi-virtual-device \
  usr/share/pavox-nubi/DefPara.ini usr/share/pavox-nubi/NotePara.ini \
  usr/share/pavox-nubi/device.jpg usr/share/pavox-nubi/about.jpg \
  usr/share/applications/pavox-nubi.desktop usr/share/metainfo/org.pavoxnubi.editor.metainfo.xml \
  usr/share/mime/packages/pavox-nubi.xml usr/share/icons/hicolor/scalable/apps/pavox-nubi.svg \
  usr/share/icons/hicolor/48x48/apps/pavox-nubi.png usr/share/man/man1/pavox-nubi.1 \
  usr/share/doc/pavox-nubi/copyright; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done
# The command-line tools start from the package and document themselves.
for tool in nubi nubi-virtual-device; do
  if [ ! -e "$root/usr/bin/$tool" ]; then
    [ "$tool" = nubi ] && continue  # in the package whenever the build has it
    fail "$tool is not in the package"
  fi
  [ -f "$root/usr/share/man/man1/$tool.1" ] || fail "$tool has no man page"
  "$root/usr/bin/$tool" --help >"$scratch/$tool.help" 2>&1 || { cat "$scratch/$tool.help" >&2; fail "$tool --help failed"; }
done
desktop-file-validate "$root/usr/share/applications/pavox-nubi.desktop"
# What a desktop looks up on a double click: the file's type, then the
# program for the type.
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1
grep -qxF "50:application/x-pavox-nubi-scenes:*.nubi" "$root/usr/share/mime/globs2" ||
  fail "the installed MIME type does not claim *.nubi"
update-desktop-database "$root/usr/share/applications"
grep -qxF "application/x-pavox-nubi-scenes=pavox-nubi.desktop;" "$root/usr/share/applications/mimeinfo.cache" ||
  fail "the desktop file does not open the scene file type"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.pavoxnubi.editor.metainfo.xml" >/dev/null ||
  fail "the installed metainfo does not validate"
# apt resolves every dependency without installing anything.
apt-get --simulate install "$(realpath "$deb")" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log" >&2; fail "apt cannot install the package"; }
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation qt6-qpa-plugins libqt6widgets6 librtmidi6; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done

# A display of its own; -displayfd picks a free number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.05
done
[ -s "$scratch/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(cat "$scratch/display")"

# The visible top-level windows of the editor as "types<TAB>icon<TAB>title"
# lines, the types as Qt sets them (e.g. "DIALOG,NORMAL" for a message box),
# the icon "icon" when the window carries one.
editor_windows() {
  local id icon
  for id in $(xdotool search --onlyvisible --pid "$editor_pid" --name '.' 2>/dev/null); do
    icon=none
    xprop -id "$id" _NET_WM_ICON | grep -q 'Icon (' && icon=icon
    printf '%s\t%s\t%s\n' \
      "$(xprop -id "$id" _NET_WM_WINDOW_TYPE | sed 's/^[^=]*= *//; s/_NET_WM_WINDOW_TYPE_//g; s/, /,/g')" \
      "$icon" "$(xdotool getwindowname "$id")"
  done
}

# run_editor NAME ROOT FILE: starts the editor from ROOT with FILE as a double
# click does, by the Exec line of ROOT's desktop file, from an empty home, and
# sets verdict to "opened" once a normal window names FILE, or to
# "dialog: TITLE" once a dialog comes up; "nothing" after 20 s.
run_editor() {
  local name=$1 from=$2 file=$3
  local home=$scratch/$name/home work=$scratch/$name/work
  local -a command
  read -ra command <<<"$(sed -n 's/^Exec=//p' "$from/usr/share/applications/pavox-nubi.desktop")"
  command=("${command[@]/#%f/$file}")
  mkdir -p "$home" "$work"
  (cd "$work" && exec env -i PATH="$from/usr/bin:/usr/bin:/bin" HOME="$home" DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb "${command[@]}") >"$scratch/$name/log" 2>&1 &
  editor_pid=$!
  local windows
  verdict=nothing
  for _ in $(seq 200); do
    kill -0 "$editor_pid" 2>/dev/null || { verdict="exited: $(tail -n 3 "$scratch/$name/log")"; break; }
    windows=$(editor_windows)
    if grep -q '^DIALOG' <<<"$windows"; then
      verdict="dialog: $(grep '^DIALOG' <<<"$windows" | cut -f3 | head -n 1)"
      break
    fi
    if grep -q "^NORMAL.*$(basename "$file")" <<<"$windows"; then
      # A moment more for an error box that would follow the title.
      sleep 0.5
      windows=$(editor_windows)
      verdict=opened
      grep -q $'^NORMAL\ticon\t' <<<"$windows" || verdict="opened, but the window has no icon"
      grep -q '^DIALOG' <<<"$windows" && verdict="dialog: $(grep '^DIALOG' <<<"$windows" | cut -f3 | head -n 1)"
      break
    fi
    sleep 0.1
  done
  echo "   windows: $(editor_windows | tr '\t\n' ' |')"
  kill "$editor_pid" 2>/dev/null || true
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
}

scenes=$scratch/files/live-set.nubi
mkdir -p "$(dirname "$scenes")"
head -c 3920 /dev/zero >"$scenes"

echo "-- the unpacked editor opens $(basename "$scenes") as a double click does"
run_editor good "$root" "$scenes"
[ "$verdict" = opened ] || fail "the editor did not open the file: $verdict"

echo "-- a scene file that is not there is reported"
run_editor missing "$root" "$scratch/files/no-such.nubi"
[[ $verdict == dialog:* ]] || fail "a missing scene file was not reported: $verdict"

echo "-- a package without its data folder is reported"
cp -a "$root" "$scratch/no-data"
rm -r "$scratch/no-data/usr/share/pavox-nubi"
run_editor no-data "$scratch/no-data" "$scenes"
[[ $verdict == dialog:* ]] || fail "missing start-up files were not reported: $verdict"

echo "-- package check passed"
