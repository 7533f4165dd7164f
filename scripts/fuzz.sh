#!/usr/bin/env bash
# Runs fuzz targets of tests/fuzz for a while: the programs of build-sanitize/ (`scripts/dev.sh
# test` and `scripts/dev.sh sanitize` build them all).
#   scripts/fuzz.sh [seconds] [target...]   each target for that long (600 by default)
#   scripts/fuzz.sh --smoke [target...]     each target for 20,000 runs or 20 seconds, whichever
#                               comes first: the short run of the test command
# Each target runs single-threaded, FUZZ_JOBS targets side by side (4 by default).
# Without target names, every target with a seed folder under tests/fuzz/corpus/.
# New inputs that widen coverage go to build-sanitize/fuzz/corpus/<target>/ (the seeds in
# tests/fuzz/corpus/ stay as they are). A failing input is written to
# tests/fuzz/regressions/<target>/, which the unit tests replay (fuzz_replay_tests), and the run
# fails. The last line of each target's log (build-sanitize/fuzz/<target>.log) holds its run count.
set -euo pipefail
cd "$(dirname "$0")/.."

BIN=build-sanitize/tests/fuzz
WORK=build-sanitize/fuzz
SEEDS=tests/fuzz/corpus
FOUND=tests/fuzz/regressions
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

limits=(-max_total_time=600)
parallel=${FUZZ_JOBS:-4}
if [ "${1:-}" = "--smoke" ]; then
  limits=(-runs=20000 -max_total_time=20)
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  limits=(-max_total_time="$1")
  shift
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for folder in "$SEEDS"/*/; do targets+=("$(basename "$folder")"); done
fi
for t in "${targets[@]}"; do
  [ -x "$BIN/fuzz_$t" ] || { echo "fuzz.sh: $BIN/fuzz_$t is not built" >&2; exit 1; }
done

# run_one target: one libFuzzer run; a failing input is kept under its target's regressions.
run_one() {
  local t=$1
  mkdir -p "$WORK/corpus/$t" "$WORK/crash/$t"
  local seeds=()
  [ -d "$SEEDS/$t" ] && seeds+=("$SEEDS/$t")
  [ -d "$FOUND/$t" ] && seeds+=("$FOUND/$t")
  if "$BIN/fuzz_$t" "${limits[@]}" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$WORK/crash/$t/" -print_final_stats=1 \
      "$WORK/corpus/$t" "${seeds[@]}" >"$WORK/$t.log" 2>&1; then
    echo "fuzz $t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$WORK/$t.log" | grep -o '[0-9]*$') runs"
  else
    mkdir -p "$FOUND/$t"
    for f in "$WORK/crash/$t"/*; do [ -f "$f" ] && cp "$f" "$FOUND/$t/"; done
    echo "fuzz $t: FAILED, input kept in $FOUND/$t/; log: $WORK/$t.log" >&2
    tail -40 "$WORK/$t.log" >&2
    return 1
  fi
}

mkdir -p "$WORK"
status=0
running=0
for t in "${targets[@]}"; do
  if [ "$parallel" -eq 1 ]; then
    run_one "$t" || status=1
  else
    run_one "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
      wait -n || status=1
      running=$((running - 1))
    fi
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
