#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into
# build-sanitize/ and runs them: the core's, and the painting and window tests on Qt's offscreen
# platform. Any report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKURVANO_GUI=ON -DKURVANO_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --parallel --target expr_tests conic_tests app_tests coverage_scalar_tests
# Qt is not instrumented, yet its memory comes from the sanitizer's allocator and its classes
# carry the type information the vptr check reads. On the offscreen platform it leaves no leak
# behind (what it keeps until exit is still reachable) and no false report, so every check stays
# on for the window tests too: anything our code loses or misuses fails the run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
