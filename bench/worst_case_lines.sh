#!/usr/bin/env bash
# Feeds input lines built to be as hard as possible to paint_bench and prints, for each, the time
# to read the line, the first full repaint (cold: every cache is empty), the median and the
# slowest of three, and the process's peak memory. The view is 1920x1080 unless --size says.
#   bench/worst_case_lines.sh [--size WxH] [build folder]
set -euo pipefail
size=1920x1080
if [ "${1:-}" = --size ]; then
  size=$2
  shift 2
fi
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}

repeat() { local text=$1 count=$2 out=""; for ((i = 0; i < count; ++i)); do out+=$text; done; printf '%s' "$out"; }

fan="f1(t):=t+t"
for ((i = 2; i <= 30; ++i)); do fan+=";f$i(t):=f$((i - 1))(t)+f$((i - 1))(t)"; done

tenItems="x$(repeat '+x' 2500)"
for ((i = 2; i <= 10; ++i)); do tenItems+=";x$(repeat '+x' 2500)"; done

declare -A lines=(
  [long-expression-100k]="$(repeat 'x+' 50000)x"
  [x-then-2000-plus-x]="x$(repeat '+x' 2000)"
  [x-then-5000-plus-x]="x$(repeat '+x' 5000)"
  [definition-then-50000-plus-t]="f(t):=t$(repeat '+t' 50000);f(x)"
  [ten-items-x-then-2500-plus-x]="$tenItems"
  [nested-parentheses-10k]="$(repeat '(' 10000)x$(repeat ')' 10000)"
  [nested-minus-10k]="$(repeat '-' 10000)x"
  [recursive-definition]="f(t):=f(t);g(t):=h(t);h(t):=g(t);f(x);g(x)"
  [fan-out-2^30]="$fan;f30(x)"
  [fan-out-2^30-x300]="$fan;$(repeat 'f30(x);' 300)"
  [items-300-sin]="$(repeat 'sin(x);' 300)"
  [items-1000-lines]="$(repeat 'x;' 1000)"
  [items-300-unparsable]="$(repeat 'sin(;' 300)"
  [items-300-trailing]="$(repeat '2x;' 300)"
  [items-300-conics]="$(repeat 'x^2+y^2=4;y=x^2;x^2-y^2=1;' 100)"
  [long-equations-100]="$(repeat "(x+$(repeat 1 990))^2+y^2=4;" 100)"
  [huge-tiny-numbers]="1e308*x;1e-308/x;x^1e300;1e199*x^9;exp(exp(x));tan(x)*1e150;1/(x-1e-300);$(repeat 9 400)*x"
  [pole-steep]="tan(x);1/x;1/(x*x);x^99;ln(abs(x));sqrt(x);1/sin(1/x)"
  [invalid-utf8]=$'\xff\xfe\x80x;\xc3(\xe2\x82x;\xf0\x9f\x98;x^2+y^2=\xa0'
  [binary-junk]="$(head -c 6000 /dev/urandom | tr -d '\000' | LC_ALL=C tr -c '[:print:]' ';' )"
)

# A value paint_bench printed, as in cold_ms=12.3.
value() { grep -o "$1=[0-9.]*" <<<"$out" | cut -d= -f2; }

echo "size $size"
printf '%-28s %12s %12s %12s %12s %10s\n' line parse_ms cold_ms median_ms slowest_ms maxrss_mb
for name in $(printf '%s\n' "${!lines[@]}" | sort); do
  out=$("$build/bench/paint_bench" --size "$size" --frames 3 --input "${lines[$name]}" 2>/dev/null)
  printf '%-28s %12s %12s %12s %12s %10s\n' "$name" "$(value parse_ms)" "$(value cold_ms)" "$(value median_ms)" \
    "$(value slowest_ms)" "$(value maxrss_mb)"
done
