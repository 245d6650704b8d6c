#!/bin/sh
# Compiles the MIME package into a database of its own; fails on any complaint, and unless every
# glob of the package reaches the database.
set -eu
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/mime/packages"
cp "$1" "$data/mime/packages/"
complaints=$(XDG_DATA_HOME="$data" update-mime-database "$data/mime" 2>&1)
[ -z "$complaints" ] || { echo "$complaints"; exit 1; }
for glob in $(sed -n 's/.*<glob pattern="\([^"]*\)".*/\1/p' "$1"); do
  grep -qF ":$glob" "$data/mime/globs2" || { echo "$glob is not in the database"; exit 1; }
done
