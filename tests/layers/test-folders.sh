#!/usr/bin/env bash
# The tests mirror src/: a folder of tests/ that holds test classes is named after a folder of
# src/, or is one of the kinds of test that span the layers.
# Usage: test-folders.sh <src folder> <tests folder>
set -euo pipefail

src=$1
tests=$2
kinds=(faults layers scenarios smoke soak bundle fixtures accessibility)
status=0
for dir in "$tests"/*/; do
    name=$(basename "$dir")
    [ -d "$src/$name" ] && continue
    [[ " ${kinds[*]} " == *" $name "* ]] && continue
    if compgen -G "$dir/tst_*.cpp" > /dev/null; then
        echo "tests/$name holds tests but src/$name does not exist: put them beside the tests" \
             "of the folder whose code they test, or name the kind in $0"
        status=1
    fi
done
exit "$status"
