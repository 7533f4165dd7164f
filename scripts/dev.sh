#!/usr/bin/env bash
# Set-up, build, run and test on a Debian machine.
#   scripts/dev.sh run    install what is missing, build the client and its run's tools, pack the
#                         sample's art, run the main job (start-up, then the first campaign stage;
#                         --lose plays it with a line-up too weak to win; --tour visits every entry
#                         of the lobby shell instead, against the loopback world of samples/world/;
#                         --hooks prints the census
#                         of the hooks instead: the hooks the client's start-up set and left unset,
#                         by layer)
#   scripts/dev.sh test   install what is missing, build with clang under AddressSanitizer and
#                         UndefinedBehaviorSanitizer (build-sanitize/), run every test there, then
#                         a short run of every fuzz target (scripts/fuzz.sh --smoke)
#   scripts/dev.sh sanitize [ctest -R regex]   the same build, and the unit tests, all of them or
#                         those the regular expression names
# Packages come from Debian's package manager only; installing is skipped when all are present.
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
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [target]: the whole tree, or only the target and what it links. Optimized, with
# assertions, without debug information (about a quarter of the compile time; a debugger's build is a
# plain cmake configure of its own).
build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 >/dev/null
  cmake --build "$BUILD_DIR" -j "$JOBS" ${1:+--target "$1"}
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
# build_sanitize [target...]
build_sanitize() {
  CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZK_BUILD_BENCH=OFF -DZK_FUZZ=ON \
    -DZK_UNOPTIMIZED="zk_tables;zk_net;zk_account;zk_content;zk_ui;zk_localization;zk_platform;zk_profile;zk_screens;zk_boot" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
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
    build loopback_game_server
    build zkpack
    shift
    RUN_DIR="$BUILD_DIR/run"
    mkdir -p "$RUN_DIR"
    rm -rf "$RUN_DIR/pack"
    "$BUILD_DIR/src/zkpack" --source assets --out "$RUN_DIR/pack"
    SERVER_ARGS=(--bundles "$RUN_DIR/pack/server" --battle-samples samples/battle)
    for a in "$@"; do [ "$a" = "--new-player" ] && SERVER_ARGS+=(--new-player); done
    for a in "$@"; do [ "$a" = "--tour" ] && SERVER_ARGS+=(--world samples/world); done
    CLIENT_ARGS=()
    for a in "$@"; do [ "$a" != "--new-player" ] && CLIENT_ARGS+=("$a"); done
    "$BUILD_DIR/tests/loopback_game_server" --port 0 "${SERVER_ARGS[@]}" >"$RUN_DIR/server.log" 2>&1 &
    SERVER_PID=$!
    trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
    URL=""
    for _ in $(seq 1 100); do
      URL=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$RUN_DIR/server.log" | head -n1 || true)
      [ -n "$URL" ] && break
      kill -0 "$SERVER_PID" 2>/dev/null || break
      sleep 0.05
    done
    [ -n "$URL" ] || { echo "the loopback game server did not start:" >&2; cat "$RUN_DIR/server.log" >&2; exit 1; }
    "$BUILD_DIR/src/zkclient" --server "$URL" --shipped "$RUN_DIR/pack/shipped" \
      --resources "$RUN_DIR/pack/Resources" --data "$RUN_DIR/data" "${CLIENT_ARGS[@]}"
    ;;
  test)
    install_missing
    python3 scripts/check_layers.py
    python3 scripts/check_definitions.py
    python3 scripts/check_hooks.py
    # Every test of every layer, and the client's own runs (the battle sample, the hook census),
    # from the one sanitized build: a sanitizer's report fails its test. Then a short run of
    # every fuzz target (`scripts/fuzz.sh` runs them for longer).
    build_sanitize
    ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"
    FUZZ_JOBS=${FUZZ_JOBS:-$JOBS} scripts/fuzz.sh --smoke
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
  *)
    echo "usage: scripts/dev.sh run|test|sanitize [gtest-filter]" >&2
    exit 2
    ;;
esac
