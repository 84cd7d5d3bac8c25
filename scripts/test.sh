#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Usage:
#   test.sh              the whole program with its Qt windows (build/)
#   test.sh --core       the core alone, built without Qt (build-core/)
#   test.sh --sanitize   the whole program under AddressSanitizer and
#                        UndefinedBehaviorSanitizer, with clang (build-sanitize/)
#   test.sh --fuzz       every fuzz target over its checked-in corpus, as a
#                        regression, with clang's libFuzzer (build-fuzz/)
# Further parameters go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=tests
case "${1:-}" in
  --core) what=core; shift ;;
  --sanitize) what=sanitize; shift ;;
  --fuzz) what=fuzz; shift ;;
esac
"$root/scripts/install-deps.sh" tests
"$root/scripts/build.sh" "$what"
case "$what" in
  core) build=${TK_CORE_BUILD_DIR:-$root/build-core} ;;
  sanitize) build=${TK_SANITIZE_BUILD_DIR:-$root/build-sanitize} ;;
  fuzz) build=${TK_FUZZ_BUILD_DIR:-$root/build-fuzz} ;;
  *) build=${TK_BUILD_DIR:-$root/build} ;;
esac
export QT_QPA_PLATFORM=offscreen
if [ "$what" = sanitize ] || [ "$what" = fuzz ]; then
  source "$root/scripts/sanitizer_options.sh"
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
