#!/usr/bin/env bash
# Every include in src/ keeps to its folder's layer: no path climbs out of a folder with "..", a
# header of another folder is named by that folder and only when the folder uses it, and a Qt
# header belongs to a module that the folder links. The compiler alone lets the first and the
# last through: "../shell/X.h" or "cards/../shell/X.h" resolves beside the file, and
# <QtWidgets/QWidget> through the include folder that every Qt module shares.
# Usage: includes.sh <src folder> <rules made by CMake (include-rules.sh)>
set -euo pipefail

src=$1
source "$2"

# Sets modules to the Qt modules that hold a header of this name, as the names of their folders.
declare -A modules_of=()
find_qt_modules() {
    local dir found=()
    if [[ ! -v modules_of[$1] ]]; then
        for dir in "$qt_headers"/Qt*/; do
            [ -f "$dir$1" ] && found+=("$(basename "$dir")")
        done
        modules_of[$1]=${found[*]}
    fi
    modules=${modules_of[$1]}
}

# check FILE FOLDER: the file's includes against the rules of its folder of src/.
check() {
    local file=$1 folder=$2 number line path first module
    while IFS=: read -r number line; do
        [[ $line =~ include[[:space:]]*[\"\<]([^\"\>]*)[\"\>] ]] || continue
        path=${BASH_REMATCH[1]}
        local at="src/$folder/${file#"$src/$folder/"}:$number: ${line#"${line%%#*}"}"
        if [[ /$path/ == */../* ]]; then
            echo "$at: climbs out of its folder with \"..\"; name a header by its folder, as in" \
                "\"cards/CardLine.h\""
            status=1
            continue
        fi
        first=${path%%/*}
        if [[ $path == */* && -d $src/$first && -v may_use[$folder] ]]; then
            if [[ " ${may_use[$folder]} " != *" $first "* ]]; then
                echo "$at: src/$folder does not use src/$first (it uses: ${may_use[$folder]})"
                status=1
            fi
            continue
        fi
        [[ -v may_link[$folder] ]] || continue
        if [[ $path == */* ]]; then
            [[ $first == Qt* && -d $qt_headers/$first ]] || continue
            modules=$first
        else
            [ -f "$(dirname "$file")/$path" ] && continue
            find_qt_modules "$path"
            [ -n "$modules" ] || continue
        fi
        for module in $modules; do
            [[ " ${may_link[$folder]} " == *" $module "* ]] && continue 2
        done
        echo "$at: a header of $modules, which src/$folder does not link" \
            "(it links: ${may_link[$folder]})"
        status=1
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
}

status=0
for dir in "$src"/*/; do
    folder=$(basename "$dir")
    while IFS= read -r file; do
        check "$file" "$folder"
    done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done
exit $status
