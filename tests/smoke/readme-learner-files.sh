#!/usr/bin/env bash
# The README's table of learner files has a row for every file of their list, and no row for a
# file that the list does not name.
# Usage: readme-learner-files.sh <README>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/learner-files.sh"

readme=$1
# The table's rows: "| `path` | what it holds |", a folder's path with its closing "/".
mapfile -t rows < <(sed -n '/^| Learner file |/,/^$/s/^| `\([^`]*\)` |.*/\1/p' "$readme")
[ ${#rows[@]} -gt 0 ] || { echo "FAIL: $readme has no table of learner files"; exit 1; }
# contains NEEDLE ITEM...: whether NEEDLE is one of the items.
contains() {
    local item needle=$1
    shift
    for item; do
        [[ $item == "$needle" ]] && return 0
    done
    return 1
}

status=0
for f in "${learner_files[@]}"; do
    contains "$f" "${rows[@]%/}" ||
        { echo "FAIL: the README's table of learner files has no row for $f"; status=1; }
done
for row in "${rows[@]%/}"; do
    contains "$row" "${learner_files[@]}" ||
        { echo "FAIL: the README's table of learner files names $row, which is not one"; status=1; }
done
exit $status
