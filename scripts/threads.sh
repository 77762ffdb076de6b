#!/usr/bin/env bash
# Builds the tests whose code runs on more than one thread (the label "threads") with
# ThreadSanitizer into build-tsan/, only they and the libraries they link, and runs them there.
# Any report of a race fails the run. Called by test.sh; the packages are those setup.sh
# installs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-tsan"
flags="-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=ThreadSanitizer \
    -DCMAKE_CXX_FLAGS_THREADSANITIZER="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DVOCADRILL_TOOLS=OFF
cmake --build "$build" --parallel 2 --target vocadrill_thread_tests

# Qt comes from Debian, built without ThreadSanitizer: the checker sees the locks that Qt's
# headers put into our code, but not the memory that Qt's own code reads, writes and frees. Those
# accesses are left out (ignore_noninstrumented_modules), so that a handoff through Qt's thread
# pool, queued signals or futures, whose ordering Qt keeps inside its library, is not reported
# as a race; every access of our own code is still checked. No report is suppressed.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1:halt_on_error=1:second_deadlock_stack=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2 -L threads
