# The sanitizers' settings for the sanitizer and fuzz builds, sourced by the
# scripts that run them: every report ends the program with a failure; leaks
# are reported, but for the one leak of a system library that the checked-in
# suppression file names.
root=${root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
