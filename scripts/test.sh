#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs every test, then the
# tests that run on several threads built with ThreadSanitizer (build-tsan/), and the others
# built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2
# The suite once more under the sanitizers, each test under the one that fits it.
"$root/scripts/threads.sh"
"$root/scripts/sanitizers.sh"
