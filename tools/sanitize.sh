#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DLATCHKEY_SANITIZE=ON) into build-asan/. Any
# memory error or undefined behaviour stops the test that met it.
#   tools/sanitize.sh        # after tools/setup.sh has installed the build's packages
set -euo pipefail
cd "$(dirname "$0")/.."

# Warnings are not errors here: the sanitizers' instrumentation makes GCC see
# uninitialised values that are not there; the plain build (tools/setup.sh)
# is the one held to no warnings.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLATCHKEY_SANITIZE=ON \
      -DLATCHKEY_WERROR=OFF >/dev/null
cmake --build build-asan
export ASAN_OPTIONS="abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
