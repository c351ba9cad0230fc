#!/usr/bin/env bash
# The first run of a user (scripts/run-sample.sh) installs only what building
# and running the program need and builds only the program, with warnings
# left as warnings; the test and CI scripts install everything and make
# warnings errors.
set -uo pipefail
root=${1:?usage: check-first-run.sh SOURCE_DIR}
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

build_list=$("$root/scripts/install-deps.sh" --build --list) || fail "install-deps.sh --build --list failed"
full_list=$("$root/scripts/install-deps.sh" --list) || fail "install-deps.sh --list failed"
for tool in xvfb xauth cups cups-client printer-driver-cups-pdf poppler-utils clang-format lintian \
    openbox imagemagick; do
    if grep -qx -- "$tool" <<<"$build_list"; then
        fail "the first run would install the test tool $tool"
    fi
done
for needed in cmake qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libxlsxwriter-dev; do
    grep -qx -- "$needed" <<<"$build_list" || fail "the first run would not install $needed"
done
# Everything the first run installs, the full list installs too.
while read -r package; do
    grep -qx -- "$package" <<<"$full_list" || fail "$package is missing from the full list"
done <<<"$build_list"
for tool in xvfb cups poppler-utils clang-format lintian appstream desktop-file-utils; do
    grep -qx -- "$tool" <<<"$full_list" || fail "the full list lacks $tool"
done

sample=$root/scripts/run-sample.sh
grep -q -- 'install-deps.sh" --build' "$sample" || fail "run-sample.sh installs more than the build list"
grep -q -- '-DJL_BUILD_TESTS=OFF' "$sample" || fail "run-sample.sh builds the tests"
grep -q -- '-DJL_BUILD_BENCHMARKS=OFF' "$sample" || fail "run-sample.sh builds the benchmarks"
grep -q -- '-DJL_WARNINGS_AS_ERRORS=OFF' "$sample" || fail "run-sample.sh makes warnings errors"
grep -q -- '--target jackloom-viewer jl_samples' "$sample" || fail "run-sample.sh builds more than the program"
grep -q -- 'option(JL_WARNINGS_AS_ERRORS "[^"]*" OFF)' "$root/CMakeLists.txt" ||
    fail "a plain cmake build makes warnings errors"
for script in scripts/run-tests.sh scripts/run-sanitized-tests.sh; do
    grep -q -- '-DJL_WARNINGS_AS_ERRORS=ON' "$root/$script" || fail "$script leaves warnings as warnings"
done
[ $status -eq 0 ] && echo "first run and test scripts install and build what they should"
exit $status
