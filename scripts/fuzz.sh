#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time, seeded with
# the shipped levels, the test fixtures and fuzz/seeds. Ends non-zero on any finding: a crash,
# an undefined-behaviour report, a leak, a slow input or one that takes too much memory.
# The corpus lives in a temporary folder; the findings of the last run are kept under
# build/fuzz/findings.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
# Environment: FUZZ_SECONDS, FUZZ_RSS_MB (default 2048), FUZZ_TIMEOUT (seconds per input, default 10),
# FUZZ_MAX_LEN (bytes, default 8192).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${FUZZ_SECONDS:-30}}
rss_mb=${FUZZ_RSS_MB:-2048}
timeout=${FUZZ_TIMEOUT:-10}
max_len=${FUZZ_MAX_LEN:-8192}

scripts/deps.sh clang libclang-rt-14-dev

build=build/fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/orlam-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
findings="$build/findings"  # this run's findings only
rm -rf "$findings"
mkdir -p "$findings"

# Seeds: every file is copied under a name of its own path, so equal names do not collide.
seed() {
    local corpus=$1; shift
    mkdir -p "$corpus"
    local f
    for f in "$@"; do
        [ -f "$f" ] && cp "$f" "$corpus/$(echo "$f" | tr '/' '_')"
    done
    return 0
}
shopt -s nullglob globstar
fixtures=(tests/**/fixtures/**/*.xml)
levels=(data/level/*/*/level.xml)
seed "$work/xml" fuzz/seeds/xml/* fuzz/seeds/level/* "${fixtures[@]}" "${levels[@]}"
seed "$work/level" fuzz/seeds/level/* "${fixtures[@]}" "${levels[@]}"

status=0
run() {
    local name=$1 corpus=$2 dict=$3
    echo "fuzzing $name for ${seconds}s"
    local log="$work/$name.log"
    mkdir -p "$work/tmp-$name"
    if ! TMPDIR="$work/tmp-$name" \
        ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0:${ASAN_OPTIONS:-}" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
        "$build/$name" "$corpus" -dict="$dict" -max_total_time="$seconds" -rss_limit_mb="$rss_mb" \
            -malloc_limit_mb="$rss_mb" -timeout="$timeout" -max_len="$max_len" \
            -artifact_prefix="$findings/$name-" -print_final_stats=1 >"$log" 2>&1; then
        status=1
        echo "FINDING in $name:"
        grep -E "ERROR|SUMMARY|runtime error|Test unit written|Base64|==ERROR|libFuzzer: " "$log" | head -20 || true
        echo "full log: $findings/$name.log"
        cp "$log" "$findings/$name.log"
    else
        grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" | sed "s/^/  /" || true
    fi
}

run xml_reader_fuzzer "$work/xml" fuzz/xml.dict
run level_load_fuzzer "$work/level" fuzz/level.dict

if [ $status -ne 0 ]; then
    echo "fuzzing found problems; reproduce with: $build/<target> <file under $findings>"
else
    echo "fuzzing found nothing"
fi
exit $status
