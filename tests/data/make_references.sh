#!/bin/sh
# Writes the reference pictures and JSON answers from the case tables with the
# kestrava-cli given, run on the shipped data:
#   tests/data/make_references.sh build/bin/kestrava-cli
set -eu
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../../data" && pwd)
grep -v '^#' "$here/pictures/cases.txt" | while read -r name words; do
  # shellcheck disable=SC2086
  "$cli" $words --dir "$data" -o "$here/pictures/$name.png" >/dev/null
done
grep -v '^#' "$here/positions/cases.txt" | while read -r name words; do
  # shellcheck disable=SC2086
  "$cli" $words --dir "$data" >"$here/positions/$name.json"
done
