#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) and runs them.
#
#   tools/fuzz.sh [--time SECONDS] [--jobs N] [--fresh] [TARGET...]
#
# --time: seconds per target (default 60); --jobs: targets run at once
# (default 1); --fresh: start from the seeds, not the corpus of earlier runs.
# Without TARGET every target runs. The build folder is build/fuzz, or
# RO_FUZZ_BUILD when set; the corpus grows in its corpus/ folder, logs and
# findings go to its findings/ folder. Exits 1 when a target found a crash,
# leak, hang or undefined behaviour, and says how to reproduce it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=1
fresh=0
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --fresh) fresh=1; shift ;;
    -*) echo "usage: tools/fuzz.sh [--time SECONDS] [--jobs N] [--fresh] [TARGET...]" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done

all=(xml-text xml-file settings language-file language-list font-file image-file factory-config scheme-file alarm-history headless-script)
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

build="${RO_FUZZ_BUILD:-build/fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRO_FUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target $(printf 'fuzz-%s ' "${targets[@]}")

# The seeds of a target: the project's own device files and test fixtures,
# and the target's own seeds in fuzz/seeds/.
seed_files() {
    local flash=data/FlashDrive fixtures=tests/data/ro
    case "$1" in
    xml-text | xml-file | settings)
        echo "$flash/c_qtx7x2x.dft" "$fixtures/element_list.xml" "$fixtures/element_list_saved.xml" ;;
    language-file) echo "$flash/c_english.lan" "$fixtures/element_list.lan" ;;
    language-list) echo "$flash/c_lan_options.xml" ;;
    font-file) echo "$flash/c_europe_7800.asc" ;;
    image-file) echo "$flash/c_images.bmx" ;;
    scheme-file) echo "$flash/c_scheme.xml" ;;
    esac
    [ -d "fuzz/seeds/$1" ] && find "fuzz/seeds/$1" -type f | sort
    return 0
}

dictionary() {
    case "$1" in
    xml-text | xml-file | settings | language-list) echo fuzz/dictionaries/xml.dict ;;
    alarm-history) echo fuzz/dictionaries/history.dict ;;
    scheme-file) echo fuzz/dictionaries/scheme.dict ;;
    language-file | font-file | image-file) echo fuzz/dictionaries/text.dict ;;
    factory-config) echo fuzz/dictionaries/factory.dict ;;
    headless-script) echo fuzz/dictionaries/headless.dict ;;
    esac
}

# The factory configuration's seed holds a key, made here so that no key is
# in the repository.
factory_seed() {
    local key master
    key=$(od -An -tx1 -N32 /dev/urandom | tr -d ' \n')
    printf '# seed\nkey=%s\nmaster=%07d\ncode=%04d\n' "$key" $((RANDOM % 10000000)) $((RANDOM % 10000))
}

run_target() {
    local target="$1" corpus="$build/corpus/$1" findings="$build/findings/$1"
    [ "$fresh" -eq 1 ] && rm -rf "$corpus"
    mkdir -p "$corpus" "$findings"
    for seed in $(seed_files "$target"); do cp "$seed" "$corpus/seed-$(basename "$seed")"; done
    [ "$target" = factory-config ] && factory_seed > "$corpus/seed-c_factory.cfg"
    local status=0
    ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
        "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=16384 \
        -dict="$(dictionary "$target")" -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" \
        >"$findings.log" 2>&1 || status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings.log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "fuzz-$target: ${runs:-0} executions, nothing found"
        return 0
    fi
    echo "fuzz-$target: FOUND a fault after ${runs:-?} executions (log $findings.log)"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*runtime error)" "$findings.log" | head -n 5 || true
    for artifact in "$findings"/*; do
        [ -f "$artifact" ] || continue
        echo "  reproduce: $build/fuzz/fuzz-$target $artifact"
        echo "  minimise:  $build/fuzz/fuzz-$target -minimize_crash=1 -runs=100000 $artifact"
    done
    return 1
}

mkdir -p "$build/findings"
failed=0
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
