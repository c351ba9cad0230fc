#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $JL_ASAN_BUILD_DIR) and runs
# the whole test suite. Any sanitizer report fails the run, including one in
# a program a test starts (the viewer, jlxtool):
#  - such a program exits with 86, a status no test expects;
#  - AddressSanitizer reports are also kept as files in
#    build-asan/sanitizer-logs/, which fail the run whatever the test made of
#    the exit status;
#  - UndefinedBehaviorSanitizer reports go to standard error (GCC's runtime
#    ignores log_path next to AddressSanitizer), so the tests' output is
#    searched for them too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_ASAN_BUILD_DIR:-$root/build-asan}
logs=$build/sanitizer-logs

"$root/scripts/install-deps.sh"
start=$(date +%s)
# -O1: the sanitizers' authors call it enough for reasonable speed, and it
# compiles in less time than -O2. The debug configuration also turns on
# Qt's own checks in its inline code (index bounds of QList, QString and the
# like), which catch what the sanitizers cannot see inside a container's
# spare capacity. The benchmarks are not built: no test runs them.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DJL_SANITIZE=ON -DJL_WARNINGS_AS_ERRORS=ON -DJL_BUILD_TESTS=ON -DJL_BUILD_BENCHMARKS=OFF -DJL_BUILD_FUZZERS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
built=$(date +%s)

rm -rf "$logs" "$build/sanitizer-options"
mkdir -p "$logs" "$build/sanitizer-options"
# LeakSanitizer checks every test program and jlxtool, but not the viewer:
# it deliberately never destroys its application context (program/main.cpp), so
# every run would end in a report of that one object and everything it
# holds, and the time LeakSanitizer takes to match them makes the
# command-line tests, which run the viewer dozens of times, miss
# their time limit. Options for one program go in a file named after it.
echo "detect_leaks=0" >"$build/sanitizer-options/jackloom-viewer"
export ASAN_OPTIONS="halt_on_error=1:exitcode=86:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=\"$logs/asan\":include_if_exists=\"$build/sanitizer-options/%b\""
export UBSAN_OPTIONS="halt_on_error=1:exitcode=86:print_stacktrace=1"
# On a real X server Qt's platform plugin talks to the session bus, and
# libdbus keeps a buffer it never frees: a leak in the system's library, not
# in ours, reported at the exit of every program that opened a window there.
printf 'leak:libdbus-1.so\n' >"$build/sanitizer-options/leaks.supp"
export LSAN_OPTIONS="suppressions=$build/sanitizer-options/leaks.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

status=0
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600) || status=$?
finished=$(date +%s)

shopt -s nullglob
reports=("$logs"/*)
if [ ${#reports[@]} -gt 0 ]; then
    for report in "${reports[@]}"; do
        echo "=== $report"
        cat "$report"
    done
    echo "AddressSanitizer reports were written (see above)." >&2
    status=1
fi
# ctest keeps every test's full output, passed or not, in LastTest.log.
if grep -n -e ': runtime error: ' -e '^SUMMARY: [A-Za-z]*Sanitizer' "$build/Testing/Temporary/LastTest.log"; then
    echo "Sanitizer reports in the tests' output (see above)." >&2
    status=1
fi
echo "Sanitized build: $((built - start)) s, tests: $((finished - built)) s"
if [ $status -ne 0 ]; then
    echo "A program started by a test that exited with 86 made a sanitizer report: run it by hand" \
        "in $build with this script's ASAN_OPTIONS and UBSAN_OPTIONS, less log_path, to see it." >&2
fi
exit $status
