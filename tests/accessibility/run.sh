#!/usr/bin/env bash
# Runs the screen reader's test: a copy of the built program in a temporary folder with a home
# of its own and a small dictionary open, on a virtual X screen, under a private session bus that
# starts the accessibility bus and registry as a desktop does, with Qt's bridge to them on.
# The client runs on the Debian Python, which has the Debian packages of the set-up.
# Usage: run.sh <folder of the built program>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
built=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$work/program
export HOME=$work/home
mkdir -p "$program/Vocadrill" "$HOME/Documents"
cp "$built/vocadrill" "$program/"
cp -r "$built/Data" "$program/"
rm -rf "$program/Data/OriginalDictionaries"
mkdir -p "$program/Data/OriginalDictionaries"

cards=("cat = кошка" "dog = собака" "bird = птица" "fish = рыба")
{ printf '\xef\xbb\xbf'; printf '%s\r\n' "${cards[@]}"; } >"$program/Vocadrill/animals.txt"
printf '%s' "$program/Vocadrill/animals.txt" >"$HOME/Documents/LastDictFileName"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 TMPDIR=$work
env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DOCUMENTS_DIR -u DBUS_SESSION_BUS_ADDRESS \
    -u AT_SPI_BUS_ADDRESS \
    xvfb-run -a dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$program" "${cards[@]}"
