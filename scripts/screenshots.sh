#!/usr/bin/env bash
# Builds the program (installing what is missing) and takes the user guide's screenshots from
# the real window, started for the first time over a copy of data/, into docs/screenshots/, and
# a few of them again on a screen scaled to 200 %.
# Run it again whenever a screen changes, and commit the pictures with the change.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
out="$root/docs/screenshots"
rm -rf "$out"
# A screen of 1920 × 1080 pixels, where the window has room at its designed size.
export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/fixtures/screens/full-hd.json"
"$build/tools/screenshots/vocadrill_screenshots" "$root/data" "$out"

# The same screen scaled to 200 %: a few of the pictures again, as "<name>-200.png".
scaled=$(mktemp -d)
trap 'rm -rf "$scaled"' EXIT
QT_SCALE_FACTOR=2 "$build/tools/screenshots/vocadrill_screenshots" "$root/data" "$scaled" > /dev/null
for picture in card-question settings-view dictionaries; do
    cp "$scaled/$picture.png" "$out/$picture-200.png"
done
