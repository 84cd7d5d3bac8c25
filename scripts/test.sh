#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Usage:
#   test.sh          the whole program with its Qt windows (build/)
#   test.sh --core   the core alone, built without Qt (build-core/)
# Further parameters go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=tests
if [ "${1:-}" = --core ]; then
  what=core
  shift
fi
"$root/scripts/install-deps.sh" tests
"$root/scripts/build.sh" "$what"
if [ "$what" = core ]; then
  build=${TK_CORE_BUILD_DIR:-$root/build-core}
else
  build=${TK_BUILD_DIR:-$root/build}
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
