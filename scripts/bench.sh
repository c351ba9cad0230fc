#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ (or $JL_BENCH_BUILD_DIR)
# and prints the performance report in Markdown, ready for the README:
#
#   scripts/bench.sh                 everything (about 20 minutes on 2 cores)
#   scripts/bench.sh --performance   open, draw, window, preview and exports only
#   scripts/bench.sh --hostile       only the hostile-input table
#
# JL_BENCH_SIZES sets the project sizes (patchbays, default 50,100,200,400),
# JL_BENCH_RUNS the runs of each measurement whose best counts (default 2).
# Every figure is printed next to its baseline from the same run, with
# processor time beside wall-clock time: on a shared machine the processor
# time is the steadier of the two. These are figures, not tests: nothing
# here fails on a slow result.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JL_BENCH_BUILD_DIR:-$root/build-bench}
sizes=${JL_BENCH_SIZES:-50,100,200,400}
runs=${JL_BENCH_RUNS:-2}

performance=1
hostile=1
case "${1:-}" in
    "") ;;
    --performance) hostile=0 ;;
    --hostile) performance=0 ;;
    *) echo "usage: $0 [--performance | --hostile]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJL_BUILD_BENCHMARKS=ON -DJL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target jackloom-viewer bench_open bench_draw bench_print bench_export bench_window \
    bench_hostile bench_startup jl_samples >&2

# The benchmarks draw offscreen and keep every user folder in a scratch
# directory, so that nothing of the real user's settings is read or written.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
unset JACKLOOM_PROJECT_KEY JACKLOOM_CONFIG

bench="$build/bench"
first=${sizes%%,*}
started=$(date +%s)

echo "Measured $(date -u '+%Y-%m-%d') on $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
     "$(nproc) cores, Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6), Release build;" \
     "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)."
echo

if [ "$performance" = 1 ]; then
    echo "### Opening"
    echo
    "$bench/bench_open" --patchbays "$sizes" --runs "$runs"
    echo
    echo "### Start-up"
    echo
    # The sample's key, without the address of the update check, which
    # would otherwise run at start.
    grep -v '^VersionUrl=' "$root/config/jackloom-viewer.conf" > "$scratch/startup.conf"
    JACKLOOM_CONFIG="$scratch/startup.conf" "$bench/bench_startup" --runs 9 "$build/samples/sample-project.jlx"
    echo
    echo "### Drawing"
    echo
    "$bench/bench_draw" --patchbays "$sizes" --breakdown "$first"
    echo
    echo "### Window"
    echo
    "$bench/bench_window" --patchbays "$sizes"
    echo
    echo "### Preview and exports"
    echo
    "$bench/bench_export" --patchbays "$sizes" --runs "$runs"
    echo
    echo "### Image formats ($first patchbays)"
    echo
    "$bench/bench_export" --patchbays "$first" --runs "$runs" --formats png,jpg,gif,bmp --images-only
    echo
    echo "### Label printer job and print preview ($first patchbays)"
    echo
    "$bench/bench_print" --patchbays "$first" --runs "$runs"
    echo
fi

if [ "$hostile" = 1 ]; then
    echo "### Hostile inputs"
    echo
    "$bench/bench_hostile"
    echo
fi

echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); $(( ($(date +%s) - started) / 60 )) minutes in all."
