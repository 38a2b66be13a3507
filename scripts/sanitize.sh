#!/usr/bin/env bash
# Builds the core library and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang) into build-sanitize/ and runs them; any report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKURVANO_GUI=OFF -DKURVANO_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --parallel --target expr_tests conic_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
