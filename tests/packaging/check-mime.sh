#!/usr/bin/env bash
# Builds a MIME database from the shipped type alone and checks that it maps
# *.nubi to the type the desktop file and the metainfo name.
#   check-mime.sh MIME.xml DESKTOP-FILE METAINFO
set -euo pipefail
mime_xml=$1 desktop=$2 metainfo=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages"
cp "$mime_xml" "$scratch/mime/packages/"
XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime"

type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime_xml")
[ -n "$type" ] || { echo "no mime-type in $mime_xml" >&2; exit 1; }
grep -qxF "50:$type:*.nubi" "$scratch/mime/globs2" ||
  { echo "globs2 does not map *.nubi to $type:" >&2; cat "$scratch/mime/globs2" >&2; exit 1; }
grep -qxF "MimeType=$type;" "$desktop" || { echo "$desktop does not offer $type" >&2; exit 1; }
grep -qF "<mediatype>$type</mediatype>" "$metainfo" || { echo "$metainfo does not provide $type" >&2; exit 1; }
echo "*.nubi is $type"
