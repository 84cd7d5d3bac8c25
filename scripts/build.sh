#!/usr/bin/env bash
# Configures and builds the project. Usage:
#   build.sh program   the scoreboard only, into build/ (or $TK_BUILD_DIR)
#   build.sh tests     everything with the tests and benchmarks, warnings as
#                      errors, into build/ (or $TK_BUILD_DIR)
#   build.sh core      the core without Qt and its tests, warnings as errors,
#                      into build-core/ (or $TK_CORE_BUILD_DIR)
#   build.sh sanitize  everything with the tests under AddressSanitizer and
#                      UndefinedBehaviorSanitizer, with clang, warnings as
#                      errors, into build-sanitize/ (or $TK_SANITIZE_BUILD_DIR)
#   build.sh fuzz      the core and the fuzz targets of fuzz/, with clang's
#                      libFuzzer and both sanitizers, into build-fuzz/ (or
#                      $TK_FUZZ_BUILD_DIR)
# Names after the first parameter build only those targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-tests}
shift || true
generator=()
compilers=()
command -v ninja >/dev/null && generator=(-G Ninja)

case "$what" in
  program)
    build=${TK_BUILD_DIR:-$root/build}
    options=(-DTAVELKORN_BUILD_TESTS=OFF -DTAVELKORN_BUILD_BENCH=OFF)
    targets=(--target tavelkorn) ;;
  tests)
    build=${TK_BUILD_DIR:-$root/build}
    options=(-DTAVELKORN_BUILD_UI=ON -DTAVELKORN_BUILD_TESTS=ON -DTAVELKORN_BUILD_BENCH=ON
             -DTAVELKORN_WERROR=ON)
    targets=() ;;
  core)
    build=${TK_CORE_BUILD_DIR:-$root/build-core}
    options=(-DTAVELKORN_BUILD_UI=OFF -DTAVELKORN_BUILD_TESTS=ON -DTAVELKORN_BUILD_BENCH=OFF
             -DTAVELKORN_WERROR=ON)
    targets=() ;;
  sanitize)
    build=${TK_SANITIZE_BUILD_DIR:-$root/build-sanitize}
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    # Optimised a little and with line tables only: the reports name file and
    # line, and the build stays within CI's time.
    options=(-DTAVELKORN_BUILD_UI=ON -DTAVELKORN_BUILD_TESTS=ON -DTAVELKORN_BUILD_BENCH=OFF
             -DTAVELKORN_WERROR=ON -DTAVELKORN_SANITIZE=ON
             "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG")
    targets=() ;;
  fuzz)
    build=${TK_FUZZ_BUILD_DIR:-$root/build-fuzz}
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    options=(-DTAVELKORN_BUILD_UI=OFF -DTAVELKORN_BUILD_TESTS=OFF -DTAVELKORN_BUILD_BENCH=OFF
             -DTAVELKORN_WERROR=ON -DTAVELKORN_BUILD_FUZZ=ON)
    targets=(--target tk_fuzzers) ;;
  *) echo "usage: $0 [program|tests|core|sanitize|fuzz]" >&2; exit 2 ;;
esac

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" "${compilers[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${options[@]}" >/dev/null
else
  cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
fi
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
