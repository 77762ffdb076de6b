# Sourced by the start command's bring-along and by the tests: the files that a learner's use
# writes beside the program, as their list (src/cards/learner-files.txt) names them. Sets the
# array learner_files, each a path relative to the program folder ("*" stands for any text, a
# folder has no "/" at its end), the same paths by their names in learner_file (e.g.
# ${learner_file[ProgressStore]}), and defines learner_files_in, folder_entries and
# files_not_listed.

learner_files=()
declare -gA learner_file=()
while read -r _name _path; do
    [[ -z $_name || $_name == \#* ]] && continue
    learner_files+=("${_path%/}")
    learner_file[$_name]=${_path%/}
done < "$(dirname "${BASH_SOURCE[0]}")/../src/cards/learner-files.txt"
unset _name _path

# learner_files_in FOLDER: the listed files and folders that FOLDER holds, one a line, as paths
# relative to it.
learner_files_in() {
    (
        cd "$1" || exit
        for f in "${learner_files[@]}"; do
            compgen -G "$f" || true
        done
    )
}

# folder_entries FOLDER: every file and folder in FOLDER, one a line, as paths relative to it,
# sorted.
folder_entries() {
    (cd "$1" && find . -mindepth 1 -printf '%P\n') | LC_ALL=C sort
}

# files_not_listed FOLDER INSTALLED: the files and folders in FOLDER that are neither in
# INSTALLED (folder_entries of FOLDER before the program ran there) nor learner files or inside
# learner folders, one a line.
files_not_listed() {
    local f l listed
    mapfile -t listed < <(learner_files_in "$1")
    while IFS= read -r f; do
        for l in "${listed[@]}"; do
            [[ $f == "$l" || $f == "$l"/* ]] && continue 2
        done
        printf '%s\n' "$f"
    done < <(folder_entries "$1" | LC_ALL=C comm -23 - "$2")
}
