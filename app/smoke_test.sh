#!/usr/bin/env bash
# Smoke test of the desktop program: run it headless for a few frames and check the last frame's picture.
# Usage: smoke_test.sh KIBO PNG_CHECK WORK_DIR
set -euo pipefail
kibo=$1 check=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
shot="$work/last-frame.png"
"$kibo" --frames 30 --seed 7 --screenshot "$shot"
test -s "$shot" || { echo "no screenshot written" >&2; exit 1; }
"$check" "$shot" 1280 720
