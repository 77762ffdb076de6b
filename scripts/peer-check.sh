#!/usr/bin/env bash
# Proves that a real peer reads the program's Anki packages: a shipped dictionary, exported by
# the program's package writer, is imported by Mnemosyne's own Anki importer (from its Debian
# package, run without a window through Mnemosyne's scripting module) into a fresh Mnemosyne
# collection, which must then hold every card with its question and answer as exported.
# Installs Mnemosyne when it is missing. Exits with 1 when the peer misses a card.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
source "$root/scripts/install-missing.sh"
install_missing mnemosyne
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$build" --parallel 2 --target vocadrill_export_apkg >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dictionary=${1:-"$root/data/OriginalDictionaries/500 common words.txt"}
"$build/tools/peercheck/vocadrill_export_apkg" "$dictionary" "$work/Words.apkg" > "$work/cards.tsv"

# The system's Python, where the Debian package put Mnemosyne.
QT_QPA_PLATFORM=offscreen /usr/bin/python3 - "$work" <<'PYTHON'
import contextlib, os, sys
from mnemosyne.script import Mnemosyne

work = sys.argv[1]
expected = []
with open(os.path.join(work, "cards.tsv"), encoding="utf-8") as cards:
    for line in cards:
        question, answer = line.rstrip("\n").split("\t")
        expected.append((question, answer))

peer = Mnemosyne(os.path.join(work, "mnemosyne"))
try:
    anki2 = next(f for f in peer.component_manager.all("file_format")
                 if type(f).__name__ == "Anki2")
    # The importer tells its steps as a window would; they go with the build's messages.
    with contextlib.redirect_stdout(sys.stderr):
        anki2.do_import(os.path.join(work, "Words.apkg"))
    database = peer.database()
    imported = [(fact["0"], fact["1"]) for fact in
                (database.fact(fact_id, is_id_internal=True).data
                 for (fact_id,) in database.con.execute("select _id from facts"))]
    cards = database.card_count()
finally:
    peer.finalise()

missing = sorted(set(expected) - set(imported))
print(f"exported {len(expected)} cards; Mnemosyne imported {len(imported)} notes, {cards} cards")
for question, answer in missing[:10]:
    print(f"missing: {question} = {answer}")
sys.exit(0 if not missing and len(imported) == len(expected) and cards == len(expected) else 1)
PYTHON
