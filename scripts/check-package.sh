#!/usr/bin/env bash
# Checks a built .deb as Debian's tools and a user would meet it: lintian
# (pedantic) reports no error or warning, the programs carry the hardening of
# Debian's packages (readelf), it unpacks into a scratch root (dpkg -x) with the
# files the desktop needs and nothing the programs never read, and it starts the
# unpacked editor on a private Xvfb display from an empty home and an empty
# working directory with a scene file, by the desktop file's Exec line. The editor passes when a
# normal window with the program's icon and a title naming the file comes up
# and no dialog does (an unreadable start-up file or scene file is reported
# in a message box).
# Runs that must fail show that the checks can tell: a scene file that is not
# there, a package whose data folder is missing, and small programs built
# without one of the hardening flags each.
#
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail

deb=${1:?usage: $0 PACKAGE.deb}
for tool in dpkg-deb apt-get lintian readelf Xvfb xdotool xprop desktop-file-validate update-desktop-database \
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

echo "-- lintian --pedantic"
lintian_status=0
lintian --pedantic --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
echo "-- unpacked $(basename "$deb"): $(find "$root" -type f | wc -l) files"

appstream_id=org.pavoxnubi.editor
desktop_file=usr/share/applications/$appstream_id.desktop
for file in usr/bin/pavox-nubi usr/bin/nubi-virtual-device \
  usr/share/pavox-nubi/DefPara.ini usr/share/pavox-nubi/NotePara.ini \
  "$desktop_file" usr/share/metainfo/$appstream_id.metainfo.xml \
  usr/share/mime/packages/pavox-nubi.xml usr/share/icons/hicolor/scalable/apps/pavox-nubi.svg \
  usr/share/icons/hicolor/48x48/apps/pavox-nubi.png usr/share/man/man1/pavox-nubi.1.gz \
  usr/share/doc/pavox-nubi/copyright usr/share/doc/pavox-nubi/changelog.gz; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done
# The pictures are compiled in: the data folder holds what the programs read
# there, the start-up files, the JSON form's schema and the library's
# templates, and nothing else.
data_files=$(cd "$root/usr/share/pavox-nubi" && find . -mindepth 1 -not -path './templates/*' | sort | tr '\n' ' ')
[ "$data_files" = "./DefPara.ini ./NotePara.ini ./nubi-scenes.schema.json ./templates " ] ||
  fail "share/pavox-nubi holds more than the programs read: $data_files"
templates=$(find "$root/usr/share/pavox-nubi/templates" -name '*.json' | wc -l)
[ "$templates" -ge 4 ] || fail "the library's templates are not all in the package ($templates)"
grep -qF "<launchable type=\"desktop-id\">$appstream_id.desktop</launchable>" \
  "$root/usr/share/metainfo/$appstream_id.metainfo.xml" || fail "the metainfo does not launch $appstream_id.desktop"
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/pavox-nubi/changelog.gz" | sed -n 1p | grep -qF "pavox-nubi ($version) " ||
  fail "the changelog does not start with version $version"
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/$appstream_id.metainfo.xml" ||
  fail "the metainfo has no release $version"

# hardened PROGRAM: what Debian's hardening flags leave in an executable.
# Fortified calls show as __NAME_chk imports; a program with none must call
# none of the functions that have such a form either (memcpy, memmove and
# memset are left out: the compiler calls them itself for copies of objects).
hardened() {
  local program=$1 symbols fortified plain
  readelf -hW "$program" | grep -Eq 'Type: +DYN' || { echo "not a position-independent executable"; return 1; }
  readelf -lW "$program" | grep -q GNU_RELRO || { echo "no read-only relocations (-z relro)"; return 1; }
  readelf -dW "$program" | grep -Eq '\(BIND_NOW\)|\(FLAGS(_1)?\).* (BIND_NOW|NOW)' ||
    { echo "symbols bound lazily (no -z now)"; return 1; }
  symbols=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
  grep -qx '__stack_chk_fail' <<<"$symbols" || { echo "no stack protector"; return 1; }
  fortified=$(grep -Ec '^__[a-z0-9_]+_chk$' <<<"$symbols" || true)
  plain=$(grep -Ex 'st(r|p)n?cpy|strn?cat|v?s?n?printf|v?fprintf|read|fgets|realpath|getcwd|wc(s|r)tombs|mbstowcs' \
    <<<"$symbols" | tr '\n' ' ' || true)
  if [ "$fortified" -eq 0 ] && [ -n "$plain" ]; then
    echo "no fortified calls, only plain ones: $plain"
    return 1
  fi
}
echo "-- the programs are hardened"
for program in "$root"/usr/bin/*; do
  reason=$(hardened "$program") || fail "$(basename "$program"): $reason"
done
# The check can tell: a small program with all the flags passes it, and
# fails it for the reason expected with each flag taken back.
if command -v c++ >/dev/null; then
  cat >"$scratch/plain.cpp" <<'EOF'
#include <cstdio>
#include <cstring>
int main(int count, char** words) {
    char copy[64];
    std::strcpy(copy, words[0]);
    std::printf("%s %d\n", copy, count);
}
EOF
  for variant in "|" "-no-pie|position-independent" "-Wl,-z,norelro|relro" "-Wl,-z,lazy|lazily" \
    "-fno-stack-protector|stack protector" "-U_FORTIFY_SOURCE|fortified"; do
    IFS='|' read -r flag expected <<<"$variant"
    c++ -O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fPIE -pie -Wl,-z,relro -Wl,-z,now $flag \
      -o "$scratch/plain" "$scratch/plain.cpp"
    if reason=$(hardened "$scratch/plain"); then
      [ -z "$expected" ] || fail "the hardening check passes a program built with $flag"
    else
      [[ -n $expected && $reason == *"$expected"* ]] || fail "the hardening check fails a program with ${flag:-all flags}: $reason"
    fi
  done
fi

# The command-line tools start from the package and document themselves.
for tool in nubi nubi-virtual-device; do
  if [ ! -e "$root/usr/bin/$tool" ]; then
    [ "$tool" = nubi ] && continue  # in the package whenever the build has it
    fail "$tool is not in the package"
  fi
  [ -f "$root/usr/share/man/man1/$tool.1.gz" ] || fail "$tool has no man page"
  "$root/usr/bin/$tool" --help >"$scratch/$tool.help" 2>&1 || { cat "$scratch/$tool.help" >&2; fail "$tool --help failed"; }
done
desktop-file-validate "$root/$desktop_file"
# What a desktop looks up on a double click: the file's type, then the
# program for the type.
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1
grep -qxF "50:application/x-pavox-nubi-scenes:*.nubi" "$root/usr/share/mime/globs2" ||
  fail "the installed MIME type does not claim *.nubi"
update-desktop-database "$root/usr/share/applications"
grep -qxF "application/x-pavox-nubi-scenes=$appstream_id.desktop;" "$root/usr/share/applications/mimeinfo.cache" ||
  fail "the desktop file does not open the scene file type"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appstream_id.metainfo.xml" >/dev/null ||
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
  read -ra command <<<"$(sed -n 's/^Exec=//p' "$from/$desktop_file")"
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
# The shipped default scenes, by the package's own nubi: an all-zero file
# holds values no editor offers, and the editor rightly warns about it.
"$root/usr/bin/nubi" --quiet new "$scenes" || fail "the package's nubi could not write the default scenes"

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
