# Sourced by the smoke tests of the installed program: a scratch folder, $work, removed on exit,
# the list of learner files (scripts/learner-files.sh), and the helpers below.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/learner-files.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# learner_session <session program> <program folder>: a learner's short use of a program that has
# started once, in the real window, off screen with a home of its own; the program writes every
# learner file there (see LearnerSession.cpp).
learner_session() {
    mkdir -p "$work/session/home"
    HOME="$work/session/home" XDG_CONFIG_HOME="$work/session/home/.config" \
        QT_QPA_PLATFORM=offscreen "$1" "$2" "$work/session" || fail "the learner's session failed"
}

# check_learner_files <program folder> <its entries as installed>: the program wrote every file
# of the list of learner files, save those of a damaged file, and nothing beside itself that the
# list does not name.
check_learner_files() {
    local f unlisted
    for f in "${learner_files[@]}"; do
        [[ $f == *'*'* || -e "$1/$f" ]] || fail "the learner's session left no $f"
    done
    unlisted=$(files_not_listed "$1" "$2")
    [ -z "$unlisted" ] ||
        fail "the program wrote files that the list of learner files does not name: $unlisted"
}

# start_once <program or a link to it> <scratch folder>: starts the program once, off screen with
# a home of its own, until its first start has laid out its folders beside it.
start_once() {
    local folder
    folder=$(dirname "$(readlink -f "$1")")
    mkdir -p "$2/home"
    HOME="$2/home" XDG_CONFIG_HOME="$2/home/.config" QT_QPA_PLATFORM=offscreen "$1" &
    local pid=$!
    for _ in $(seq 100); do
        [ -d "$folder/Data/Backgrounds/2" ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -d "$folder/Data/Backgrounds/2" ] || fail "the first start laid out no folders"
}
