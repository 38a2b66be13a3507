#!/usr/bin/env bash
# Times full repaints at 1920x1080 of curves that turn back on themselves every pixel or so:
# dense oscillations, poles, chirps, at the smallest, the default and the largest view, with the
# empty plot and the help text's scene beside them. Prints, for each line at each scale, the
# first repaint (cold: every cache is empty), the median and the slowest of 9 repaints in ms.
#   bench/dense_lines.sh [build folder]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}

lines=(
  ''
  'sin(cos(x));cos(x);ln(x);(x-1)^2+(y-2)^2=4;x=y^2-1;y-2=2(x-1)^2;f(t):=abs(t-2);f(x)'
  'sin(10*x)'
  'sin(100*x)'
  'sin(1000*x)'
  '1/sin(100*x)'
  'tan(1000*x)'
  'x*sin(400*x)'
  'sin(50*x);cos(70*x);sin(x)*sin(300*x)'
  'sin(x^3)'
  'sin(1/x)'
  'tan(x^2)*x'
  'x^2/0.0001-y^2/10000=1'
  'y=0.00001*x^2'
)

# A value paint_bench printed, as in cold_ms=12.3.
value() { grep -o "$1=[0-9.]*" <<<"$out" | cut -d= -f2; }

printf '%-44s %6s %10s %10s %10s\n' line scale cold_ms median_ms slowest_ms
for line in "${lines[@]}"; do
  for scale in 9 0.01 100; do
    out=$("$build/bench/paint_bench" --size 1920x1080 --frames 9 --scale "$scale" --input "$line" 2>/dev/null)
    printf '%-44s %6s %10s %10s %10s\n' "${line:-(empty plot)}" "$scale" "$(value cold_ms)" "$(value median_ms)" \
      "$(value slowest_ms)"
  done
done
