#!/usr/bin/env bash
# Smoke test of the desktop program, headless: the splash, every screen of the menu reached by taps as a new
# user would, a lesson reached through the menu and left with the back key, and level 1 of every game of the
# game table (--list-games) started with --lesson. Every run prints what it shows (--print-scene) and writes
# pictures that must not be blank or of one colour; they stay in WORK_DIR (under the build directory).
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

# Then the menu, on its first-run screen, with the configuration from the shipped sample; then every screen
# a new user reaches from it, each pictured once it has settled in.
cat >"$work/menu.script" <<SCRIPT
at 4.0 screenshot $work/menu-age.png
at 4.5 tap BtnNext
at 5.5 screenshot $work/menu-language.png
at 6.0 tap BtnNext
at 7.0 screenshot $work/menu-home.png
at 7.5 tap BtnLibStiker
at 9.0 screenshot $work/menu-album.png
at 9.5 back
at 10.5 tap BtnLibrary
at 12.0 screenshot $work/menu-library.png
at 12.5 tap BtnMoreApps
at 14.0 screenshot $work/menu-more-apps.png
at 14.5 tap BtnSettings
at 16.0 screenshot $work/menu-settings.png
at 16.5 tap BtnAccount
at 18.0 screenshot $work/menu-account.png
at 18.5 tap BtnHome
at 19.5 tap BtnPlay
at 22.0 screenshot $work/menu-map.png
SCRIPT
run menu --frames 1350 --script "$work/menu.script"
in_order "$work/menu.txt" "scene: SplashScene" "scene: MenuScenes" "view: SelectAge" "view: SelectLang" "view: Home"
grep -q "sample configuration: answering" "$work/menu.log"
for screen in age language home album library more-apps settings account map; do
  "$check" "$work/menu-$screen.png" 1280 720
done

# The same user again starts at home: Play, the first point of the map, its lesson's first game (in the
# order seed 7 draws), and the back key back to the map.
cat >"$work/lesson.script" <<'SCRIPT'
at 3.5 tap BtnPlay
at 5.5 tap Point1
at 11.5 back
SCRIPT
run lesson --frames 810 --script "$work/lesson.script"
in_order "$work/lesson.txt" "scene: MenuScenes" "view: Home" "view: ChoseLesson" "scene: GameScenes" \
  "game: A1Z (lesson A1)" "scene: MenuScenes" "view: ChoseLesson"

# An observation game from its bundle, started directly.
run observation --frames 150 --lesson B59
in_order "$work/observation.txt" "scene: GameScenes" "game: B59"
# Its intro video is decoded: the clip's light backdrop in the panel's corner, not the dark placeholder. The
# decoder runs in real time beside the fixed steps, so on a loaded machine the first picture may come later:
# longer runs are tried before the check counts as failed.
for frames in 300 600; do
  "$check" "$work/observation.png" --light 960 30 2>/dev/null && break
  run observation --frames "$frames" --lesson B59
done
"$check" "$work/observation.png" --light 960 30
# Level 1 of every game of the table, from its shipped bundle, pictured once it is in play. The games run side
# by side (SMOKE_JOBS at once, every processor by default), each with directories of its own.
games=$("$kibo" --list-games)
[ -n "$games" ] || { echo "the program lists no game" >&2; exit 1; }
game() {
  local code=$1 home="$work/game-$1.home"
  XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    run "game-$code" --frames 480 --lesson "$code:1"
  in_order "$work/game-$code.txt" "scene: GameScenes" "game: $code"
}
export -f run in_order game
export kibo check work
# shellcheck disable=SC2086
printf '%s\n' $games | xargs -P "${SMOKE_JOBS:-$(nproc)}" -I{} bash -c 'game "$1"' _ {} || {
  echo "a game's smoke run failed (above)" >&2
  exit 1
}
