#!/usr/bin/env bash
# Set-up, build, run and test on a Debian machine.
#   scripts/dev.sh run    install what is missing, build the client and its run's tools, pack the
#                         sample's art, run the main job (start-up, then the first campaign stage;
#                         --lose plays it with a line-up too weak to win; --tour visits every entry
#                         of the lobby shell instead, against the loopback world of samples/world/;
#                         --admin logs in as an administrator, whose developer console the
#                         back-quote key opens (with --tour the tour ends with the developer
#                         tools); --hooks prints the census
#                         of the hooks instead: the hooks the client's start-up set and left unset,
#                         by layer)
#   scripts/dev.sh test   install what is missing, build with clang under AddressSanitizer and
#                         UndefinedBehaviorSanitizer (build-sanitize/), run every test there (in
#                         shards, then each test program whole in one process, shuffled), a short
#                         run of every fuzz target (scripts/fuzz.sh --smoke); then the client's
#                         own runs from the optimized build (scripts/dev.sh runs) and one short
#                         run of every benchmark
#   scripts/dev.sh runs   the optimized build's main job and its variants (--lose, --new-player,
#                         --tour) each against a loopback game server of its own, side by side,
#                         the hook census, and the main job killed at fixed steps of its start-up
#                         and restarted with its data kept (scripts/kill_restart.py); their
#                         printed results checked against the values pinned in
#                         tests/boot/client_runs_pinned.txt (scripts/check_runs.py)
#   scripts/dev.sh sanitize [gtest-filter]   the same build, and the unit tests: all of them, or
#                         those a GoogleTest filter ("Mail*:*Csv*") selects in every test program
#   scripts/dev.sh test-one gtest-filter   builds only the sanitized test programs that hold tests
#                         the filter can select (found from the tests' sources) and runs them with
#                         it: the loop for one test
# The two builds are configured from CMakePresets.json ("run": build/, "sanitize":
# build-sanitize/), so that `cmake --preset` gives the same build as this script.
# Packages come from Debian 12's package manager only (the names below are Debian's); installing
# is skipped when all are present, and said before it starts.
set -euo pipefail

cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libsimdjson-dev libzip-dev libsndfile1-dev libssl-dev
  libcurl4-openssl-dev libcpp-httplib-dev libpng-dev libjpeg62-turbo-dev libgrpc++-dev libmsgpack-cxx-dev
  python3 clang lld
)
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "scripts/dev.sh: these Debian 12 packages are missing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "scripts/dev.sh: not root and no sudo; as root, run:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
    echo "scripts/dev.sh: installing them with sudo apt-get (sudo may ask for your password)"
  else
    echo "scripts/dev.sh: installing them with apt-get"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [target...]: the whole tree, or only the targets and what they link. Optimized, with
# assertions, without debug information (about a quarter of the compile time; a debugger's build is
# the "debug" preset's, build-debug/). Both builds here are development builds (ZK_DEVELOPMENT_BUILD:
# the developer console for an administrator account). The configuration is the "run" preset of
# CMakePresets.json, in BUILD_DIR.
build() {
  cmake --preset run -B "$BUILD_DIR" >/dev/null
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
}

# pack_sample DIR: the sample's art packed by zkpack into DIR: the built-in resources, the shipped
# bundles and every bundle for the bundle server.
pack_sample() {
  rm -rf "$1"
  "$BUILD_DIR/src/zkpack" --source assets --out "$1"
}

# run_client RUN_DIR PACK [client arguments...]: a loopback game server of its own on a free port
# of 127.0.0.1 (tests and local runs only), its log in RUN_DIR/server.log, serving the bundles of
# PACK and playing the battle sample's campaign (with --new-player a player without tutorial
# progress, with --tour the loopback world of samples/world/ and the client on its services.json),
# then the client against it, its data in RUN_DIR/data; answers the client's exit code. The server
# is stopped when it returns.
run_client() (
  # The pinned runs read the default language's texts, whatever the machine's locale.
  export LC_ALL=C
  local run_dir=$1 pack=$2
  shift 2
  mkdir -p "$run_dir"
  local server_args=(--bundles "$pack/server" --battle-samples samples/battle) client_args=()
  for a in "$@"; do
    case "$a" in
      --new-player) server_args+=(--new-player) ;;
      --admin) server_args+=(--admin) ;;
      --tour) server_args+=(--world samples/world); client_args+=("$a" --services samples/world/services.json) ;;
      *) client_args+=("$a") ;;
    esac
  done
  "$BUILD_DIR/tests/loopback_game_server" --port 0 "${server_args[@]}" >"$run_dir/server.log" 2>&1 &
  local server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  local url=""
  for _ in $(seq 1 200); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$run_dir/server.log" | head -n1 || true)
    [ -n "$url" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$url" ] || { echo "the loopback game server did not start:" >&2; cat "$run_dir/server.log" >&2; exit 1; }
  # A run that hangs is ended (the roads' own limits end a stuck road long before).
  timeout -k 30 600 "$BUILD_DIR/src/zkclient" --server "$url" --shipped "$pack/shipped" \
    --resources "$pack/Resources" --data "$run_dir/data" "${client_args[@]}"
)

# The client's own runs from the optimized build, side by side, each against a server of its own:
# the main job, --lose, --new-player and --tour, the hook census, and the kill-and-restart runs
# (scripts/kill_restart.py: the main job killed at fixed steps of its start-up, each restarted
# with its data kept, in build/runs/kill-restart/), on the stepped clock (--fast: a sixtieth of a
# second of game time per frame, without waiting) so that they take no longer than their frames
# need. Each run's output goes to build/runs/<run>.log and its exit code to <run>.rc;
# scripts/check_runs.py then checks them against the pinned values.
CLIENT_RUNS=(main:"" lose:--lose new-player:--new-player tour:--tour)
client_runs() {
  build zkclient loopback_game_server zkpack
  local out="$BUILD_DIR/runs"
  rm -rf "$out"
  mkdir -p "$out"
  pack_sample "$out/pack" >"$out/pack.log" 2>&1 || { cat "$out/pack.log" >&2; return 1; }
  local battles=() others=()
  for r in "${CLIENT_RUNS[@]}"; do
    local name=${r%%:*} args=${r#*:}
    # shellcheck disable=SC2086  # the variant's arguments are words
    { if run_client "$out/$name" "$out/pack" --fast $args >"$out/$name.log" 2>&1; then echo 0; else echo $?; fi \
        >"$out/$name.rc"; } &
    if [ "$name" = tour ]; then others+=($!); else battles+=($!); fi
  done
  { if timeout -k 30 300 "$BUILD_DIR/src/zkclient" --hooks --waiting tests/boot/hook_census_waiting.txt \
        >"$out/hooks.log" 2>&1; then echo 0; else echo $?; fi >"$out/hooks.rc"; } &
  others+=($!)
  # The kill-and-restart runs start once the battles' runs are over, beside the longer tour, so
  # that no more than five clients run at once.
  wait "${battles[@]}"
  { if timeout -k 30 300 python3 scripts/kill_restart.py "$BUILD_DIR" "$out/pack" \
        tests/boot/client_runs_pinned.txt "$out/kill-restart" >"$out/kill-restart.log" 2>&1; then
      echo 0; else echo $?; fi >"$out/kill-restart.rc"; } &
  others+=($!)
  wait "${others[@]}"
  python3 scripts/check_runs.py tests/boot/client_runs_pinned.txt "$out"
}

# One short run of every benchmark of the optimized build: a smoke run that fails on a crash or
# an error a benchmark reports (what it could not run or check), never on a figure.
bench_smoke() {
  build zk_bench
  local log="$BUILD_DIR/bench-smoke.log"
  if timeout -k 30 900 "$BUILD_DIR/bench/zk_bench" --benchmark_min_time=0.000001 >"$log" 2>&1 &&
      ! grep -q 'ERROR OCCURRED' "$log"; then
    echo "benchmarks: $(grep -c '^BM_' "$log") run once each"
  else
    grep 'ERROR OCCURRED' "$log" >&2 || true
    echo "benchmarks: the smoke run failed; log: $log" >&2
    tail -40 "$log" >&2
    return 1
  fi
}

# Each test program of the sanitized build run whole in one process, in an order shuffled with a
# seed printed first (ZK_SHUFFLE_SEED repeats one), side by side: a test that leaves state behind
# for another fails here where the shards keep them apart. The address sanitizer also looks for
# uses of a returned function's stack here (a handler left on a static event that still holds a
# finished test's locals writes into the stack of whatever runs next). A failure names the
# program and the seed; its log is build-sanitize/whole/<program>.log.
whole_programs() {
  local seed=${ZK_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
  # GoogleTest takes 0 as "a seed from the clock", which would not repeat the order.
  [[ "$seed" =~ ^[0-9]+$ ]] && [ "$seed" -ge 1 ] && [ "$seed" -le 99999 ] ||
    { echo "ZK_SHUFFLE_SEED is a number from 1 to 99999" >&2; return 2; }
  local out=build-sanitize/whole
  rm -rf "$out"
  mkdir -p "$out"
  echo "whole programs: shuffled with seed $seed (ZK_SHUFFLE_SEED=$seed repeats the order)"
  local tmp=${TMPDIR:-/tmp}
  # The kill tests' files go to memory where there is a folder in memory, as in their shards.
  [ -d /dev/shm ] && tmp=/dev/shm
  local programs=(build-sanitize/tests/*_tests build-sanitize/tests/fuzz/fuzz_replay_tests)
  printf '%s\n' "${programs[@]}" |
    LC_ALL=C TMPDIR=$tmp ASAN_OPTIONS="$ASAN_OPTIONS:detect_stack_use_after_return=1" \
      xargs -P "${WHOLE_JOBS:-$JOBS}" -I{} bash -c '
      name=$(basename "$1")
      # A program that hangs is ended (its shards have ten minutes; the whole program as long).
      if timeout -k 30 900 "$1" --gtest_shuffle --gtest_random_seed="$2" --gtest_brief=1 \
          >"$3/$name.log" 2>&1; then
        echo "whole $name: passed"
      else
        echo "whole $name: FAILED with seed $2 (ZK_SHUFFLE_SEED=$2); log: $3/$name.log" >&2
        grep -E "^\[  FAILED  \]|ERROR: AddressSanitizer|runtime error" "$3/$name.log" | head -20 >&2
        exit 1
      fi' _ {} "$seed" "$out"
}

# The test command's build: every library, test program and tool of the client and the fuzz
# programs, compiled by clang under AddressSanitizer and UndefinedBehaviorSanitizer (signed
# overflow, shifts, bounds, alignment among its checks), each stopping at its first finding. The
# platform layer, core, the model, the battle and the packing tool are built at -O1, which runs
# the battles several times faster (the headless battles' tests: 12 s rather than 47 s at -O0);
# the other layers, whose tests spend their time in the tests' own glue (tables, network,
# account, contents, UI, localization, platform services, profile, screens, start-up), at -O0,
# which compiles them in less than half the time (a unit of the hero screens: 16 s rather than
# 39 s; the whole build a third less, the tests a few seconds more); the test programs' own code
# unoptimized too (tests/CMakeLists.txt); all with line tables only, enough for a report to name
# file and line. Only the code the fuzz programs explore carries libFuzzer's coverage
# instrumentation (tests/fuzz/CMakeLists.txt): on every unit it would cost a fifth of the build. The check of calls through mistyped function
# pointers is left out: clang 14 cannot compile it into coroutines ("Cannot represent a
# difference across sections"), and the code makes no such calls by design.
# The client's libraries are shared libraries here (ZK_SHARED_LIBRARIES): each test program,
# fuzz program and tool loads one copy of each layer rather than holding every layer below its
# own, which keeps the folder at some 7.5 GiB (18 GiB with static libraries); the objects' and the
# programs' debug sections are compressed, the objects' sections share one name per kind (the
# functions' names are in their symbols already), the test support archives only point at
# their objects, and the libraries' and programs' relative relocations are packed (a quarter of
# a sanitized program's size otherwise; GNU ld links them, as lld 14 cannot pack them in the
# form this system's loader accepts). The benchmarks are compiled, not linked, so that their sources build under both
# compilers (the optimized gcc build runs them).
# The configuration is the "sanitize" preset of CMakePresets.json (clang, the flags above).
# build_sanitize [target...]
build_sanitize() {
  cmake --preset sanitize >/dev/null
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build build-sanitize -j "$JOBS" "${targets[@]}"
}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

case "${1:-}" in
  run)
    # The start-up road and the first campaign stage against the loopback game server: the
    # sample's art packed by zkpack from assets/ (built-in resources, the shipped bundles, every
    # bundle for the bundle server), the server (tests and local runs only) on a free loopback
    # port playing the battle sample's campaign, an emptied data folder unless --keep-data is
    # passed on.
    install_missing
    build zkclient
    for a in "$@"; do
      [ "$a" = "--hooks" ] && exec "$BUILD_DIR/src/zkclient" --hooks
    done
    build loopback_game_server zkpack
    shift
    pack_sample "$BUILD_DIR/run/pack"
    run_client "$BUILD_DIR/run" "$BUILD_DIR/run/pack" "$@"
    ;;
  test)
    install_missing
    # Every C++ file of the tree is formatted after .clang-format.
    scripts/check_format.sh
    python3 scripts/check_layers.py
    python3 scripts/check_definitions.py
    python3 scripts/check_hooks.py
    python3 scripts/check_rich_text.py
    # Every test of every layer, and the client's own runs (the battle sample, the hook census),
    # from the one sanitized build: a sanitizer's report fails its test. Then a short run of
    # every fuzz target (`scripts/fuzz.sh` runs them for longer).
    build_sanitize
    # The one-test loop finds every built test in its program's sources.
    python3 scripts/test_programs.py --check build-sanitize/tests
    # The optimized build of the client's runs and the benchmarks compiles beside the sanitized
    # tests, at a lower priority: it takes the cores their long programs leave idle.
    opt_log="$BUILD_DIR/optimized-build.log"
    mkdir -p "$BUILD_DIR"
    export BUILD_DIR JOBS
    # Each background job leads a process group of its own, so that a failure on the way ends
    # the whole job (its ninja and compilers, its test programs), not only its shell.
    setsid -w nice -n 10 bash -c 'set -euo pipefail; '"$(declare -f build)"'; build "$@"' _ \
      zkclient loopback_game_server zkpack zk_bench >"$opt_log" 2>&1 &
    opt_pid=$!
    whole_pid=""
    trap 'kill -- -"$opt_pid" ${whole_pid:+-"$whole_pid"} 2>/dev/null || true; wait' EXIT
    ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"
    # The whole programs' runs end on the longest program alone: the fuzz programs' short runs
    # take the other cores meanwhile, each half of the jobs (the memory of twice as many
    # sanitized programs and the build beside them would not fit a small machine).
    export -f whole_programs
    half=$(((JOBS + 1) / 2))
    WHOLE_JOBS=$half setsid -w bash -c 'set -euo pipefail; whole_programs' &
    whole_pid=$!
    fuzz_status=0
    FUZZ_JOBS=${FUZZ_JOBS:-$half} scripts/fuzz.sh --smoke || fuzz_status=$?
    wait "$whole_pid" || exit 1
    whole_pid=""
    [ "$fuzz_status" -eq 0 ] || exit "$fuzz_status"
    wait "$opt_pid" || { echo "the optimized build failed:" >&2; tail -40 "$opt_log" >&2; exit 1; }
    trap - EXIT
    # The client as a player runs it, from the optimized build: the main job and its variants
    # with their results pinned, and every benchmark once.
    client_runs
    bench_smoke
    ;;
  runs)
    install_missing
    client_runs
    ;;
  sanitize)
    # Every unit test, or with a GoogleTest filter ("Mail*:*Csv*") those it selects, each test
    # program run once.
    install_missing
    build_sanitize
    if [ -z "${2:-}" ]; then
      ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"
    else
      status=0
      for t in build-sanitize/tests/*_tests build-sanitize/tests/fuzz/fuzz_replay_tests; do
        [ -x "$t" ] || continue
        "$t" --gtest_filter="$2" --gtest_brief=1 || status=1
      done
      exit "$status"
    fi
    ;;
  test-one)
    # The one-test loop: only the test programs holding tests the GoogleTest filter can select
    # (scripts/test_programs.py reads the tests' sources) are built, then each that holds a
    # selected test runs them, in the "C" locale as under CTest.
    [ -n "${2:-}" ] || { echo "usage: scripts/dev.sh test-one gtest-filter  (e.g. 'SeededRandom.*')" >&2; exit 2; }
    install_missing
    mapfile -t programs < <(python3 scripts/test_programs.py "$2")
    [ ${#programs[@]} -gt 0 ] || { echo "test-one: no test in tests/ matches the filter $2" >&2; exit 1; }
    build_sanitize "${programs[@]}"
    status=0
    ran=0
    for p in "${programs[@]}"; do
      exe=$(find build-sanitize/tests -name "$p" -type f -perm -u+x -print -quit)
      [ -n "$exe" ] || { echo "test-one: $p was not built" >&2; exit 1; }
      # A program whose tests the filter names only by a wildcard may hold none of them.
      LC_ALL=C "$exe" --gtest_list_tests --gtest_filter="$2" | grep -q '^  ' || continue
      ran=1
      echo "test-one: $exe --gtest_filter='$2'"
      LC_ALL=C "$exe" --gtest_filter="$2" || status=1
    done
    [ "$ran" -eq 1 ] || { echo "test-one: the filter $2 selects no test of ${programs[*]}" >&2; exit 1; }
    exit "$status"
    ;;
  *)
    echo "usage: scripts/dev.sh run [client options] | test | runs | sanitize [gtest-filter] | test-one gtest-filter" >&2
    exit 2
    ;;
esac
