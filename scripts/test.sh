#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and GUI tests, all of them again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a minute of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
"$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh" 60
