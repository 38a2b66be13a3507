#!/usr/bin/env bash
# Makes docs/kurvano.png: the real program at the size it opens with, under a virtual X server,
# with the example scene typed into its input line as a user would.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" xdotool imagemagick
"$root/scripts/build.sh"

scene='sin(cos(x));cos(x);ln(x);(x-1)^2+(y-2)^2=4;x=y^2-1;y-2=2(x-1)^2;f(t):=abs(t-2);f(x)'
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Kurvano"
printf 'DontShowTip=1\n' > "$config/Kurvano/Kurvano.ini"

xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' bash -c '
  XDG_CONFIG_HOME="$1" QT_QPA_PLATFORM=xcb "$2/build/app/kurvano" &
  app=$!
  for _ in $(seq 50); do
    window=$(xdotool search --name "曲线绘制" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
  done
  xdotool windowmove "$window" 0 0
  sleep 1
  xdotool mousemove 300 40 click 1
  xdotool type --delay 5 "$3"
  sleep 1
  import -window "$window" "$2/docs/kurvano.png"
  kill "$app"
' _ "$config" "$root" "$scene"
echo "wrote $root/docs/kurvano.png"
