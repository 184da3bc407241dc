#!/usr/bin/env bash
# Builds the libFuzzer targets (clang), replays each one's corpus (its seeds
# and every crash ever found, kept as a test case), then fuzzes each for the
# given number of seconds (60 when not given), with its dictionary. New inputs
# go to build/fuzz/corpus, crashes to build/fuzz/crashes; a crash fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh fuzz
mkdir -p build/fuzz/crashes
for target in fuzz_number_text fuzz_address_escaping fuzz_must_weight; do
    fuzzer=build/fuzz/tests/fuzz/$target
    seeds=tests/fuzz/corpus/$target
    dictionary=()
    case $target in
    fuzz_number_text) dictionary=(-dict=tests/fuzz/number_text.dict) ;;
    fuzz_address_escaping) dictionary=(-dict=tests/fuzz/address.dict) ;;
    esac
    echo "== $target: replaying $(ls "$seeds" | wc -l) kept inputs"
    "$fuzzer" -runs=0 "$seeds" >build/fuzz/"$target"-replay.log 2>&1 ||
        { tail -30 build/fuzz/"$target"-replay.log >&2; exit 1; }
    grep -E '^#[0-9]+[[:space:]]+DONE' build/fuzz/"$target"-replay.log
    if ((seconds > 0)); then
        found=build/fuzz/corpus/$target
        mkdir -p "$found"
        echo "== $target: fuzzing for ${seconds} s"
        log=build/fuzz/"$target".log
        if ! "$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "${dictionary[@]}" \
            -artifact_prefix=build/fuzz/crashes/"$target"- "$found" "$seeds" >"$log" 2>&1; then
            tail -40 "$log" >&2
            echo "$target found a failing input: $(ls build/fuzz/crashes/"$target"-* 2>/dev/null)" >&2
            exit 1
        fi
        grep -E 'cov: ' "$log" | tail -1
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$log"
    fi
done
