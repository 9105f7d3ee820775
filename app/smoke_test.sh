#!/usr/bin/env bash
# Smoke test of the desktop program, headless: the splash, the menu after it, a lesson reached through the
# menu with scripted taps and left with the back key, and an observation game started with --lesson.
# Every run prints what it shows (--print-scene) and writes a picture that must not be blank.
# Usage: smoke_test.sh KIBO PNG_CHECK WORK_DIR
set -euo pipefail
kibo=$1 check=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
# A user of our own: the first run's screens, then the same user again.
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The lines given must appear in the file in this order (others may come between them).
in_order() {
  local file=$1 i=0 line
  shift
  local want=("$@")
  while IFS= read -r line; do
    if [ "$i" -lt "${#want[@]}" ] && [ "$line" = "${want[$i]}" ]; then i=$((i + 1)); fi
  done <"$file"
  if [ "$i" -lt "${#want[@]}" ]; then
    echo "$file: expected \"${want[$i]}\" (after \"${want[*]:0:$i}\"); the run printed:" >&2
    cat "$file" >&2
    return 1
  fi
}

# run NAME ARGS...: one headless run, its scenes in NAME.txt, its last frame in NAME.png, checked not blank.
run() {
  local name=$1
  shift
  "$kibo" --seed 7 --print-scene --screenshot "$work/$name.png" "$@" >"$work/$name.txt" 2>"$work/$name.log" || {
    echo "kibo $* failed; its log:" >&2
    tail -40 "$work/$name.log" >&2
    return 1
  }
  "$check" "$work/$name.png" 1280 720
}

# The splash comes first and stays for its animation.
run splash --frames 30
in_order "$work/splash.txt" "scene: SplashScene"
if grep -q "scene: MenuScenes" "$work/splash.txt"; then
  echo "the splash ended within half a second" >&2
  exit 1
fi

# Then the menu, on its first-run screen, with the configuration from the shipped sample.
run menu --frames 240
in_order "$work/menu.txt" "scene: SplashScene" "scene: MenuScenes"
grep -q "^view: " "$work/menu.txt"
grep -q "sample configuration: answering" "$work/menu.log"

# The same user again starts at home: Play, the first point of the map, its lesson's first game (in the
# order seed 7 draws), and the back key back to the map.
cat >"$work/lesson.script" <<'SCRIPT'
at 3.5 tap BtnPlay
at 5.0 tap Point1
at 11.0 back
SCRIPT
run lesson --frames 780 --script "$work/lesson.script"
in_order "$work/lesson.txt" "scene: MenuScenes" "view: Home" "view: ChoseLesson" "scene: GameScenes" \
  "game: A1Z (lesson A1)" "scene: MenuScenes" "view: ChoseLesson"

# An observation game from its bundle, started directly.
run observation --frames 150 --lesson B59
in_order "$work/observation.txt" "scene: GameScenes" "game: B59"
# Its intro video is decoded: the clip's light backdrop in the panel's corner, not the dark placeholder.
"$check" "$work/observation.png" --light 960 30
