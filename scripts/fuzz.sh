#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or
# $JL_FUZZ_BUILD_DIR), writes their seed corpora and runs each target for
# SECONDS (default 60). Inputs that crash, hang or run out of memory land in
# build-fuzz/findings/; the corpora that grow while fuzzing are kept in
# build-fuzz/corpus/ for the next run. Exits non-zero when anything was found.
#
#   scripts/fuzz.sh [SECONDS]
#   scripts/fuzz.sh 0        # build and write the corpora only
#   JL_FUZZ_TARGETS=fuzz_container scripts/fuzz.sh 1800   # one target only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${JL_FUZZ_BUILD_DIR:-$root/build-fuzz}
read -r -a targets <<<"${JL_FUZZ_TARGETS:-fuzz_reader fuzz_container fuzz_drawing}"

"$root/scripts/install-deps.sh"
missing=()
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" || missing+=(libclang-rt-14-dev)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DJL_BUILD_FUZZERS=ON -DJL_BUILD_TESTS=OFF -DJL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" fuzz_make_corpus

# Seeds are written afresh each time; the working corpora are kept.
rm -rf "$build/seeds"
"$build/fuzz/fuzz_make_corpus" "$root/samples" "$build/seeds/fuzz_reader" "$build/seeds/fuzz_container"
mkdir -p "$build/findings"
[ "$seconds" -gt 0 ] || exit 0

# Leak checking is off: Qt fills process-wide caches (fonts, image plugins,
# meta types) on first use and keeps them until exit, which LeakSanitizer
# would report against whichever input happened to come first.
# No allocation stacks either: recording one for every allocation of the
# DOM costs three quarters of the run time. A report still shows where the
# fault happened; rerun the input alone for the allocation and free stacks.
export ASAN_OPTIONS="detect_leaks=0:malloc_context_size=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen

status=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "== $target for $seconds s"
    # The full log, with libFuzzer's progress lines and libpng's complaints
    # about damaged pictures, is in build-fuzz/TARGET.log.
    # An input of the largest size reads in well under a second; the time
    # limit is far above that because the cores may be shared with builds,
    # and a fuzzer that waits for a core must not report a hang.
    set +e
    # The drawing target reads documents as the reader's target does.
    seeds=$build/seeds/$target
    [ "$target" != fuzz_drawing ] || seeds=$build/seeds/fuzz_reader
    "$build/fuzz/$target" "$corpus" "$seeds" \
        -dict="$root/fuzz/project.dict" -max_len=200000 -rss_limit_mb=2048 -timeout=30 \
        -report_slow_units=30 -max_total_time="$seconds" -print_final_stats=1 -detect_leaks=0 \
        -artifact_prefix="$build/findings/$target-" 2>&1 | tee "$build/$target.log" |
        grep --line-buffered -v -e '^#[0-9]' -e '^libpng '
    rc=${PIPESTATUS[0]}
    set -e
    [ "$rc" -eq 0 ] || status=1
done

shopt -s nullglob
found=("$build"/findings/*)
if [ ${#found[@]} -gt 0 ]; then
    echo "Findings (reproduce with: $build/fuzz/TARGET FILE):"
    printf '  %s\n' "${found[@]}"
    status=1
fi
exit $status
