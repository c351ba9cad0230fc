#!/usr/bin/env bash
# Builds the whole program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $JL_ASAN_BUILD_DIR) and runs
# the test suite. Any sanitizer report fails the run, including one in a
# program a test starts (the viewer, jlxtool) whose exit status that test
# might otherwise accept as an expected failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_ASAN_BUILD_DIR:-$root/build-asan}
logs=$build/sanitizer-logs

"$root/scripts/install-deps.sh"
start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${JL_BUILD_TYPE:-RelWithDebInfo} \
    -DJL_SANITIZE=ON -DJL_BUILD_TESTS=ON -DJL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel
built=$(date +%s)

rm -rf "$logs"
mkdir -p "$logs"
# Reports go to files as well as failing the process: exit code 86 is one no
# test expects from a program. Leak checking is off: Qt keeps process-wide
# caches (fonts, fontconfig, the platform plugin, meta types) until exit that
# LeakSanitizer lists as leaks, none of them ours; a leak of our own objects
# shows up as growth in the hostile-file tests' memory bounds instead.
export ASAN_OPTIONS="halt_on_error=1:exitcode=86:detect_leaks=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$logs/asan"
export UBSAN_OPTIONS="halt_on_error=1:exitcode=86:print_stacktrace=1:log_path=$logs/ubsan"
export QT_QPA_PLATFORM=offscreen

status=0
(cd "$build" && ctest --output-on-failure --parallel 2 --timeout 1200) || status=$?
finished=$(date +%s)

shopt -s nullglob
reports=("$logs"/*)
if [ ${#reports[@]} -gt 0 ]; then
    for report in "${reports[@]}"; do
        echo "=== $report"
        cat "$report"
    done
    echo "Sanitizer reports were written (see above)." >&2
    status=1
fi
echo "Sanitized build: $((built - start)) s, tests: $((finished - built)) s"
exit $status
