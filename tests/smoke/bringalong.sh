#!/usr/bin/env bash
# The start command brings the learner's files from the folder where the program ran before to a
# new program folder: checked copies, the progress counts following their dictionaries, the
# originals left alone, and only once: a program folder with learner files of its own is left as
# it is.
# Usage: bringalong.sh <build folder> <bring-along script> <learner session program>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/program-folder.sh"

build=$1
bring_along=$2
session=$3

cmake --install "$build" --prefix "$work/old" > /dev/null
cmake --install "$build" --prefix "$work/new" > /dev/null
old="$work/old/lib/vocadrill"
new="$work/new/lib/vocadrill"
start_once "$old/vocadrill" "$work"
learner_session "$session" "$old"
cp -a "$old" "$work/before"

"$bring_along" "$old" "$new" > "$work/said" || fail "bringing along failed"
grep -q "copied from $old to $new" "$work/said" || fail "the terminal was not told"
diff -r --no-dereference "$work/before" "$old" || fail "the originals were changed"
mapfile -t brought < <(learner_files_in "$old")
for f in "${brought[@]}"; do
    [[ $f == "${learner_file[ProgressStore]}" ]] && continue
    diff -r --no-dereference "$old/$f" "$new/$f" || fail "$f was not copied whole"
done
[ "$(learner_files_in "$new")" == "$(learner_files_in "$old")" ] || fail "other files were brought"
# The progress store names each dictionary by its full path: the copy names the copies.
store=${learner_file[ProgressStore]}
sed "s|$old/|$new/|" "$old/$store" | cmp -s - "$new/$store" ||
    fail "the progress counts do not name the copies"
grep -qxF "$new/${learner_file[Dictionaries]}/Own words.txt=1"$'\r' "$new/$store" ||
    fail "the progress counts of the learnt card were not brought"
[ -z "$(find "$new" -name '.bringing-along.*')" ] || fail "the staging folder was left behind"

# Only once: the program folder now holds learner files, and a changed original is not copied.
record=${learner_file[SettingsRecord]}
printf 'changed' > "$old/$record"
"$bring_along" "$old" "$new" > "$work/said" 2> /dev/null || fail "the second run failed"
[ ! -s "$work/said" ] || fail "the second run copied again"
cmp -s "$work/before/$record" "$new/$record" || fail "the second run overwrote a file"

# A program folder that never saw the old one's learner files, beside an old folder with none.
(cd "$old" && learner_files_in . | xargs -d '\n' rm -rf)
cmake --install "$build" --prefix "$work/empty" > /dev/null
"$bring_along" "$old" "$work/empty/lib/vocadrill" > "$work/said" || fail "an empty old folder failed"
[ -z "$(learner_files_in "$work/empty/lib/vocadrill")" ] ||
    fail "something was brought from an empty folder"
