#!/usr/bin/env bash
# The portable bundle on a machine without Qt: unpacked into a minimal Debian root (see
# minimal-root.sh), started there in its own mount namespace with only the display's socket and
# a private session bus from outside. Its window must come up on an Xvfb display and, once more,
# on a headless Wayland compositor (weston), each time through the bundled platform plugin and
# listed by the desktop's accessibility registry (so the bridge to it works); its first start must
# lay out its data beside it, and its plugins must find their libraries there.
# Usage: unpacked.sh <bundle .tar.gz>   (as root)
set -euo pipefail

bundle=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$("$here/minimal-root.sh")

work=$(mktemp -d)
fail() { echo "FAIL: $*"; [ -f "$work/log" ] && cat "$work/log"; exit 1; }

[ -z "$(find "$root" -name 'libQt6*' -not -path "$root/tmp/*")" ] || fail "the root has Qt"

place=$(mktemp -d "$root/tmp/bundle.XXXXXX")
# The session's folder: the session bus, the accessibility bus and the compositor's socket.
run=$work/run
mkdir -m 700 "$run"
stop_program() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "${jail_pid:-}" ] && wait "$jail_pid" 2>/dev/null || true
    program_pid='' jail_pid=''
}
cleanup() {
    stop_program
    for pid in ${weston_pid:-} ${bus_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work" "$place"
}
trap cleanup EXIT
tar -C "$place" -xzf "$bundle"
program=$(find "$place" -mindepth 2 -maxdepth 2 -name vocadrill -type f)
[ -n "$program" ] || fail "the bundle holds no program"
inside=${program#"$root"}
folder=$(dirname "$program")

wait_for_file() { for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done; return 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"

# A private session bus, which starts the accessibility bus and its registry as a desktop's does.
export XDG_RUNTIME_DIR=$run DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" 2> /dev/null &
bus_pid=$!
wait_for_file "$run/bus" || fail "no session bus"

# start_in_root VARIABLE=VALUE...: starts the program in the root with the session's variables
# and those given. The root sees the X socket, the session's folder, /proc (Qt finds the
# program's folder there) and /dev.
start_in_root() {
    rm -f "$work/pid"
    unshare --mount --propagation private bash -c '
        root=$1 inside=$2 run=$3 pidfile=$4
        shift 4
        mkdir -p "$root/tmp/.X11-unix" "$root$run"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        mount --bind "$run" "$root$run"
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$run" \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
            "$@" "$inside" &
        echo $! > "$pidfile"
        wait
    ' jail "$root" "$inside" "$run" "$work/pid" "$@" > "$work/log" 2>&1 &
    jail_pid=$!
    wait_for_file "$work/pid" || fail "the program did not start"
    program_pid=$(cat "$work/pid")
}

# shown_with PLUGIN: the window is listed as shown by the accessibility registry, and the program
# draws it through the bundled platform plugin of that name.
shown_with() {
    /usr/bin/python3 "$here/window_shown.py" "$program_pid" '^Vocadrill [0-9.]+$' ||
        fail "the window was not shown with $1"
    grep -q "$folder/plugins/platforms/$1" "/proc/$program_pid/maps" ||
        fail "the bundled $1 is not used"
}

# On X11.
start_in_root DISPLAY="$display"
DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Vocadrill [0-9.]+$' \
    > /dev/null || fail "no window came up"
shown_with libqxcb.so
# The input method that X11 starts with, composing accented letters, is the bundled one.
grep -q "$folder/plugins/platforminputcontexts/libcompose" "/proc/$program_pid/maps" ||
    fail "the bundled input method is not used"

[ -f "$folder/Vocadrill/500 common words.txt" ] || fail "the first start copied no dictionary"
[ -d "$folder/Vocadrill/Learnt" ] || fail "no learnt folder"
for mode in 0 1 2; do
    [ -d "$folder/Data/Backgrounds/$mode" ] || fail "no backgrounds folder $mode"
done
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
# The plugins that load later, the speech engines among them, find every library they need in
# the root.
for kind in texttospeech multimedia wayland-shell-integration platforminputcontexts; do
    [ -n "$(find "$folder/plugins/$kind" -name '*.so' 2>/dev/null)" ] || fail "no $kind plugins"
done
unresolved=$(chroot "$root" sh -c 'for p in "$1"/plugins/*/*.so; do ldd "$p"; done' sh \
    "${folder#"$root"}" | grep 'not found' || true)
[ -z "$unresolved" ] || fail "bundled plugins lack libraries: $unresolved"
# The root has an ICU of its own (its OpenGL needs one): the program must use the bundled one.
grep -q "$folder/lib/libicuuc" "/proc/$program_pid/maps" || fail "the bundled ICU is not used"
! grep -E 'libQt6|libicu' "/proc/$program_pid/maps" | grep -v "$folder/lib/" ||
    fail "the program uses Qt or ICU from outside the bundle"
stop_program

# On Wayland, through a compositor without a screen.
weston --backend=headless-backend.so --socket=wayland-vocadrill --idle-time=0 \
    > "$work/weston.log" 2>&1 &
weston_pid=$!
wait_for_file "$run/wayland-vocadrill" || { cat "$work/weston.log"; fail "weston did not start"; }
start_in_root QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-vocadrill
shown_with libqwayland-generic.so
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on Wayland"
echo "The bundle started in $root on X11 and on Wayland, and laid out its data."
