#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for a fixed time (seconds, $1, default 60) from the seed corpora in
# tests/fuzz/corpus. A crash, a sanitizer report, an input that takes more than a second or
# more than 2 GB fails the run; the input that did it is left in build-fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-60}
targets=(input_line conic curve_stroke)
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKURVANO_GUI=ON -DKURVANO_FUZZ=ON -DKURVANO_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --parallel --target "${targets[@]/%/_fuzzer}"
for target in "${targets[@]}"; do
  # New inputs go to a scratch folder; the seeds in the repository stay as they are.
  scratch=$build/corpus-$target
  mkdir -p "$scratch"
  (cd "$build" && "./tests/fuzz/${target}_fuzzer" "$scratch" "$root/tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1)
done
