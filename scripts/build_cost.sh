#!/usr/bin/env bash
# What the build costs, for the closing note of a change.
#   scripts/build_cost.sh [build] [build-sanitize]   figures of existing build folders (default
#                         build/ and build-sanitize/): the compile and link seconds of each step
#                         of the last build (ninja's log; on a machine doing nothing else a step's
#                         seconds are its CPU-seconds), those of the main job's targets
#                         (`scripts/dev.sh run`), the seconds per 1,000 lines of src/ and tests/,
#                         and every unit above 30 s
#   scripts/build_cost.sh --clean   a clean clone of HEAD with ccache off: `scripts/dev.sh test`
#                         (which builds both folders, as CI does), then `scripts/dev.sh run` on
#                         what it built, each timed (CPU-seconds are user + system of all their
#                         processes, the tests, fuzz runs and client runs included), then the
#                         figures of its two build folders and the size of the sanitized one. Run
#                         it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

lines() {
  find "$1/src" "$1/tests" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l
}

# figures SOURCE_ROOT BUILD [SANITIZE]
figures() {
  local src=$1 build=$2 sanitize=${3:-}
  [ -f "$build/.ninja_log" ] || { echo "build_cost: no $build/.ninja_log" >&2; exit 1; }
  local run_outputs current
  run_outputs=$(mktemp)
  current=$(mktemp)
  # The outputs of the build as it is configured now: the log also keeps those of earlier
  # configurations (objects since renamed or grouped).
  ninja -C "$build" -t targets all 2>/dev/null | sed 's/: [^:]*$//' >"$current" || true
  if [ -n "$sanitize" ] && [ -f "$sanitize/build.ninja" ]; then
    ninja -C "$sanitize" -t targets all 2>/dev/null | sed 's/: [^:]*$//' | sed "s|^|$sanitize/|" >>"$current" || true
  fi
  # The outputs the main job's targets are made of.
  ninja -C "$build" -t commands zkclient loopback_game_server zkpack 2>/dev/null |
    grep -o ' -o [^ ]*' | sed 's/^ -o //' >"$run_outputs" || true
  python3 - "$build" "$sanitize" "$run_outputs" "$(lines "$src")" "$current" <<'EOF'
import os, sys
build, sanitize, run_file, nlines, current_file = sys.argv[1:6]
nlines = int(nlines)
run = set(l.strip() for l in open(run_file) if l.strip())
current = set(l.strip() for l in open(current_file) if l.strip())

def steps(folder, prefix=""):
    """The last build's seconds per output of the current build graph (ninja's log keeps every
    build's entries)."""
    last = {}
    with open(os.path.join(folder, ".ninja_log")) as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _, out, _ = line.rstrip("\n").split("\t")
            if not current or prefix + out in current:
                last[out] = (int(end) - int(start)) / 1000
    return last

main = steps(build)
total = sum(main.values())
in_run = sum(s for out, s in main.items() if out in run)
print(f"lines of src/ and tests/: {nlines}")
print(f"{build}: {len(main)} steps, {total:.0f} s; the main job's targets {in_run:.0f} s")
slow = [(s, out, build) for out, s in main.items()]
if sanitize and os.path.exists(os.path.join(sanitize, ".ninja_log")):
    san = steps(sanitize, sanitize + "/")
    print(f"{sanitize}: {len(san)} steps, {sum(san.values()):.0f} s")
    total += sum(san.values())
    slow += [(s, out, sanitize) for out, s in san.items()]
print(f"compile and link: {total:.0f} s, {1000 * total / nlines:.1f} s per 1,000 lines")
slow.sort(reverse=True)
over = [x for x in slow if x[0] > 30]
print(f"units above 30 s: {len(over)}")
for s, out, folder in (over or slow[:5]):
    print(f"  {s:5.1f} s  {folder}/{out}")
EOF
  rm -f "$run_outputs" "$current"
}

if [ "${1:-}" = "--clean" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  git clone -q "$ROOT" "$work/tree"
  cd "$work/tree"
  export CCACHE_DISABLE=1
  for step in test run; do
    TIMEFORMAT='%R %U %S'
    { time scripts/dev.sh "$step" >"$work/$step.log" 2>&1; } 2>"$work/$step.time" ||
      { echo "build_cost: scripts/dev.sh $step failed:" >&2; tail -30 "$work/$step.log" >&2; exit 1; }
    awk -v step="$step" '{ printf "scripts/dev.sh %-4s %7.0f CPU-s (user %.0f + system %.0f), %.0f s wall\n", step, $2 + $3, $2, $3, $1 }' "$work/$step.time"
  done
  awk -v n="$(lines .)" '{ cpu += $2 + $3 } END { printf "run and test: %.0f CPU-s, %.1f CPU-s per 1,000 lines\n", cpu, 1000 * cpu / n }' \
    "$work/run.time" "$work/test.time"
  figures . build build-sanitize
  echo "build-sanitize: $(du -sh build-sanitize | cut -f1) on disk"
else
  figures . "${1:-build}" "${2:-build-sanitize}"
fi
