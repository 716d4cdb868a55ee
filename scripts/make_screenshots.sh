#!/usr/bin/env bash
# Renders the screenshots under docs/screenshots with the real renderer, headless, by
# replaying a player's taps from a fresh start with every episode unlocked.
# usage: scripts/make_screenshots.sh [path/to/taveru]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/play/taveru}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Frames from launch: the start tap at 101 opens chapter select at 152; its chapter buttons
# are up from 476; an episode button tapped at 483 opens the episode at 499 (its frame 1).
episode_start=499
# Opens chapter `chapter` from a fresh start with every episode unlocked and taps `button`.
opening() {  # chapter button
  echo "101 tap 700 500"
  echo "480 tap @o_level$1"
  echo "483 tap @$2"
}

# Plays the replay $work/NAME.replay on a fresh data folder and saves the screenshots.
play_shots() {  # name "FRAME:FILE.png"...
  local name=$1 data="$work/$1"
  shift
  mkdir -p "$data"
  printf '[score]\nhighscore=16\n' > "$data/vn.ini"
  local args=() last=0
  for s in "$@"; do
    args+=(--screenshot "$s")
    local f=${s%%:*}
    (( f > last )) && last=$f
  done
  "$game" --headless --data-dir "$data" --replay "$work/$name.replay" --frames "$last" "${args[@]}" > /dev/null
}

shot() {  # name, chapter, button, extra replay lines, screenshots...
  local name=$1
  { opening "$2" "$3"; printf '%b' "$4"; } > "$work/$name.replay"
  shift 4
  play_shots "$name" "$@"
}

pick() {  # scene-start frame, button: replay lines for one pick (the next scene starts 572 frames on)
  echo "$(( $1 + 520 )) tap 60 60"
  echo "$(( $1 + 560 )) tap @$2"
}

# Scene frames of an episode's first scene: both speakers of the first exchange have their
# whole lines at 405; the second exchange (and the tap cue under it) stands at 600; the tap
# at 605 opens the choices, all three up 32 frames later.
at_scene() { echo $((episode_start + $1 - 1)); }
for row in "1 1 A1" "2 1 A2" "4 1 A4" "5 1 A5" "8 2 A3" "15 4 A2"; do
  read -r episode chapter button <<< "$row"
  shot "episode$episode" "$chapter" "$button" "$(at_scene 605) tap 60 60\n" \
    "$(at_scene 405):$out/episode${episode}_exchange.png" "$(at_scene 600):$out/episode${episode}_exchange2.png" \
    "$(at_scene 637):$out/episode${episode}_choices.png"
done
# Episode 1's opening narration; the tap cue in an episode whose balloons stand free.
shot opening 1 A1 "" "$(at_scene 150):$out/episode1_opening.png"
# Episode 13 opens on the porch at night, the calendar and two glasses of tea on its table.
shot opening13 3 A3 "" "$(at_scene 150):$out/episode13_opening.png"
shot cue 3 A1 "" "$(at_scene 600):$out/tap_cue.png"

# Title, chapter select with chapter 1 chosen and with a lock message, the result screens.
"$game" --headless --data-dir "$work/title" --frames 40 --screenshot "40:$out/title.png" > /dev/null
mkdir -p "$work/chapter1" "$work/locked"
printf '101 tap 700 500\n480 tap @o_level1\n' > "$work/chapter1.replay"
"$game" --headless --data-dir "$work/chapter1" --replay "$work/chapter1.replay" --frames 486 \
  --screenshot "486:$out/chapter_select.png" > /dev/null
printf '101 tap 700 500\n480 tap @o_level2\n490 tap @o_bonus_2\n' > "$work/locked.replay"
"$game" --headless --data-dir "$work/locked" --replay "$work/locked.replay" --frames 500 \
  --screenshot "500:$out/lock_message.png" > /dev/null
# Chapter select part-way through the story: each chapter chosen in turn, with episodes won,
# the next one to play and locked ones.
chapters() {  # name highscore chapter
  mkdir -p "$work/$1"
  printf '[score]\nhighscore=%s\n' "$2" > "$work/$1/vn.ini"
  printf '101 tap 700 500\n480 tap @o_level%s\n' "$3" > "$work/$1.replay"
  "$game" --headless --data-dir "$work/$1" --replay "$work/$1.replay" --frames 486 \
    --screenshot "486:$out/$1.png" > /dev/null
}
chapters chapter_select_marks 3 1
for c in 2 3 4; do chapters "chapter_select_$c" 12 "$c"; done
# Episode 4 at code 23 (B, then C): the classmates' side remarks before the ending.
side="$work/side.replay"
{ echo "101 tap 700 500"; echo "480 tap @o_level1"; echo "483 tap @A4"
  pick $episode_start pil_b; pick $((episode_start + 572)) pil_c; } > "$side"
mkdir -p "$work/side"; printf '[score]\nhighscore=16\n' > "$work/side/vn.ini"
"$game" --headless --data-dir "$work/side" --replay "$side" --frames $((episode_start + 2 * 572 + 420)) \
  --screenshot "$((episode_start + 2 * 572 + 420)):$out/episode4_side_remarks.png" > /dev/null

# An episode-1 win (B, B, B) and an episode-1 loss (A, A), straight from a fresh start.
win="$work/win.replay"; lose="$work/lose.replay"
{ echo "101 tap 700 500"; echo "480 tap @o_level1"; echo "483 tap @A1"
  s=$episode_start; for _ in 1 2 3; do pick $s pil_b; s=$((s + 572)); done; } > "$win"
{ echo "101 tap 700 500"; echo "480 tap @o_level1"; echo "483 tap @A1"
  s=$episode_start; for _ in 1 2; do pick $s pil_a; s=$((s + 572)); done; } > "$lose"
end_win=$((episode_start + 3 * 572 + 400 + 60))
end_lose=$((episode_start + 2 * 572 + 400 + 30))
"$game" --headless --data-dir "$work/w" --replay "$win" --frames "$end_win" --screenshot "$end_win:$out/win.png" > /dev/null
"$game" --headless --data-dir "$work/l" --replay "$lose" --frames "$end_lose" --screenshot "$end_lose:$out/game_over.png" > /dev/null

# The bonus games, opened from chapter select: a bonus button tapped at 483 opens its game
# at frame 505. usage: bonus NAME CHAPTER BUTTON "AT EVENT" ... -- "AT:FILE.png" ...
# where every AT counts frames on from 505.
bonus_start=505
bonus() {
  local name=$1 chapter=$2 button=$3
  shift 3
  {
    opening "$chapter" "$button"
    while [ "$1" != "--" ]; do
      read -r at event <<< "$1"
      echo "$((bonus_start + at)) $event"
      shift
    done
  } > "$work/$name.replay"
  shift  # the --
  local shots=()
  for s in "$@"; do shots+=("$((bonus_start + ${s%%:*})):${s#*:}"); done
  play_shots "$name" "${shots[@]}"
}

# Tic-tac-toe: X takes the top row while the teacher still explains.
bonus tictactoe 1 o_bonus_1 "30 tap @a11" "33 tap @b1" "36 tap @a22" "39 tap @b2" "42 tap @a33" -- \
  "200:$out/bonus_tictactoe.png"
# Paper war: three soldiers a side, then two shots; the second blast is caught as it bursts.
bonus paperwar 2 o_bonus_2 "3 tap 300 300" "5 tap 320 420" "7 tap 700 200" "9 tap 760 450" "11 tap 150 150" \
  "13 tap 850 300" "430 tap @o_mulai_pertempuran" "440 tap 700 300" "460 tap 240 450" -- "469:$out/bonus_paper_war.png"
# The teacher explains while soldiers are placed, some under her see-through balloon; in the pen
# race she stands low, away from where the pens start.
bonus paperwar_teacher 2 o_bonus_2 "30 tap 150 250" "32 tap 320 380" "34 tap 700 300" "36 tap 850 450" -- \
  "200:$out/bonus_paper_war_teacher.png"
bonus penrace_teacher 3 o_bonus_3 "10 press @o_sidik1 1" "28 release @o_sidik1 1" -- "200:$out/bonus_pen_race_teacher.png"
# Pen race: both players aim (holding their buttons) and flick at once, four times.
bonus penrace 3 o_bonus_3 "10 press @o_sidik1 1" "12 press @o_sidik2 2" "28 release @o_sidik1 1" \
  "30 release @o_sidik2 2" "40 press @o_sidik1 1" "42 press @o_sidik2 2" "58 release @o_sidik1 1" \
  "59 release @o_sidik2 2" "70 press @o_sidik1 1" "72 press @o_sidik2 2" "88 release @o_sidik1 1" \
  "89 release @o_sidik2 2" "100 press @o_sidik1 1" "102 press @o_sidik2 2" "117 release @o_sidik1 1" \
  "120 release @o_sidik2 2" "430 press @o_sidik1 1" "432 press @o_sidik2 2" -- "436:$out/bonus_pen_race.png"

# The riddle chat and the number lock read their answers from the game's own content dump.
text_of() {  # table number slot
  "$game" --dump-content | grep -F "{\"bonus\":\"$1\",\"number\":$2,\"slot\":\"$3\"" | sed 's/.*"text":"\(.*\)"}$/\1/'
}
keys() {  # at text: replay events typing text on the on-screen keys, a key every two frames
  local at=$1 text=$2 i c
  for (( i = 0; i < ${#text}; i++ )); do
    c=${text:i:1}
    if [ "$c" = " " ]; then echo "$((at + 2 * i)) tap @s_spasi"; else echo "$((at + 2 * i)) tap @s_${c,,}${c,,}"; fi
  done
}
answer=$(text_of riddle 1 answer)
mapfile -t right < <(keys 360 "$answer")
mapfile -t wrong < <(keys 360 "SALAH")
# A riddle with its answer typed, then the loving reaction; the same riddle answered wrong.
bonus chat 4 o_bonus_4 "${right[@]}" "$((360 + 2 * ${#answer} + 2)) tap @s_enter" -- \
  "$((360 + 2 * ${#answer} + 1)):$out/bonus_chat_typed.png" "$((360 + 2 * ${#answer} + 30)):$out/bonus_chat_loving.png"
bonus chatwrong 4 o_bonus_4 "${wrong[@]}" "372 tap @s_enter" -- "400:$out/bonus_chat_angry.png"

# The number lock: each stage solved in turn, each pictured with both balloons up; stage 3
# with its note opened.
events=() shots=() start=0
for stage in 1 2 3 4 5; do
  digits=$(text_of stage $stage digits)
  shots+=("$((start + 125)):$out/bonus_number_lock_$stage.png")
  at=$((start + 60))
  [ $stage -eq 3 ] && events+=("$at tap @o_soalangka") && at=$((at + 3))
  for dial in 1 2 3; do
    for (( i = 0; i < ${digits:dial-1:1}; i++ )); do events+=("$at tap @key$dial"); at=$((at + 2)); done
  done
  events+=("$((start + 200)) tap @o_oke")
  start=$((start + 200 + 1 + 360 + 2))
done
bonus lock 4 o_bonus_5 "${events[@]}" -- "${shots[@]}"
# Episode 8's story map, drawn by whichever SVG renderer is installed.
"$game" --story-map "$work/maps" > /dev/null
map="$work/maps/ep08.svg"
size=$(sed -n 's/^<svg [^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1,\2/p' "$map")
if command -v rsvg-convert > /dev/null; then
  rsvg-convert -b white -o "$out/story_map_episode8.png" "$map"
elif command -v chromium > /dev/null; then
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size="$size" \
    --screenshot="$out/story_map_episode8.png" "file://$map" > /dev/null 2>&1
else
  echo "story map picture left as it was: needs rsvg-convert or chromium"
fi
echo "screenshots in $out"
