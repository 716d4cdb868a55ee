#!/usr/bin/env bash
# Builds the benchmarks (Release) and measures the game beside bench/reference_typist.cpp,
# a bare SDL2 + SDL_ttf program that types one line, drawing with the same software renderer
# as the game's window, in one run on one display:
#   first picture           launch to the first drawn frame in the window, read back through
#                           XDamage (bench/first_picture.cpp), and the peak memory then;
#                           with a disk cache of pictures filled by one launch before
#                           (the launch with an empty cache is printed on its own line)
#   launch to exit          wall time of a run that stops once frame 1 is shown
#   CPU, episode            CPU seconds over 10 s of episode 1 (scene frames 400-699: the
#                           second exchange types, then the choices wait); the reference
#                           types its line for 10 s
#   CPU, waiting            CPU seconds over the next 10 s, the choices still waiting
#   peak memory             the largest resident size of that whole run, through the menus
#                           into episode 1; and of a run that enters episode 1 directly
#                           (--warp 1:0) and stays there as long
# each the median of RUNS runs (of 3 x RUNS launches for the first picture), the rows
# alternating, with the game's figure as a ratio of the reference's; then the Google
# Benchmark figures. Without a DISPLAY it starts an Xvfb
# of its own. The machine's load is printed: take figures when it is quiet.
#
# usage: scripts/bench.sh [--runs N] [--renderers] [--also NAME=BUILD_DIR]... [-- BENCHMARK_OPTIONS]
#   --renderers        measure the game with each window renderer too (TAVERU_RENDERER)
#   --also NAME=DIR    measure another build of the game beside this one, such as an older
#                      commit's build/bench: DIR/taveru, and DIR/bench/taveru_bench if there
#   --web              measure the phone page instead (bench/page_bench.mjs): builds it, then
#                      first frame, dropped frames and memory in Chromium on three screens;
#                      there --also NAME=DIR is another browser build (an older build/web)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
renderers=0
web=0
also=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=${2:?--runs needs a number}; shift 2 ;;
    --renderers) renderers=1; shift ;;
    --web) web=1; shift ;;
    --also) also+=("${2:?--also needs NAME=BUILD_DIR}"); shift 2 ;;
    --) shift; break ;;
    *) echo "bench: unknown option '$1' (see the usage at the top of scripts/bench.sh)" >&2; exit 2 ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "bench: --runs wants a whole number above 0, not '$runs'" >&2; exit 2; }

if [ "$web" = 1 ]; then
  scripts/web.sh --build-only > /dev/null
  scripts/install_deps.sh chromium nodejs npm
  (cd tests/web && npm ci --no-audit --no-fund --silent)
  sites=("page=build/web")
  for a in "${also[@]}"; do
    [ -f "${a#*=}/build_info.js" ] || { echo "bench: no browser build in ${a#*=}" >&2; exit 2; }
    sites+=("$a")
  done
  echo "bench: the page, $runs runs of each ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
  exec node bench/page_bench.mjs --runs "$runs" "${sites[@]}"
fi

scripts/install_deps.sh
scripts/install_deps.sh xvfb libxdamage-dev  # the display and the first-picture stopwatch
cmake --preset bench > /dev/null
cmake --build --preset bench -j"$(nproc)" > /dev/null
reference=build/bench/bench/taveru_reference
stopwatch=build/bench/bench/taveru_first_picture
font=assets/fonts/PTN57F.ttf  # the story font
fps=30
first_pictures_per_run=3  # launches are short and vary: more of them, the rows alternating
ticks=$(getconf CLK_TCK)

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  display=90
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
fi

# Episode 1 from a fresh start: the start tap, chapter 1, its first episode (scene frame 1
# is launch frame 499), and at scene frame 521 the tap that brings up the choices.
episode_start=499
printf '101 tap 700 500\n480 tap @o_level1\n483 tap @A1\n%d tap 60 60\n' $((episode_start + 520)) > "$work/episode.replay"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Sets `cmd` to the command line of one row: the reference (with the game's renderer: SDL's
# software renderer, framebuffer acceleration off) or a game binary (on a fresh data folder,
# with the row's own cache folder), with the row's environment.
row_env=()
row_cache=
cmd=()
row_command() {  # row kind, extra arguments...
  local kind=$1
  shift
  if [ "$kind" = reference ]; then
    cmd=(env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "${row_env[@]}" "$reference" "$font" "$@")
  else
    cmd=(env XDG_CACHE_HOME="$row_cache" "${row_env[@]}" "$kind" --data-dir "$(mktemp -d "$work/data.XXXXXX")" "$@")
  fi
}

# Prints "first-picture-ms peak-kb-then" for one launch that shows half a second of frames.
first_picture() {  # kind
  row_command "$1" --frames 15
  "$stopwatch" "${cmd[@]}" 2>> "$work/stderr.log" | awk '{ print $1, $2 }'
}

launch_ms() {  # kind
  local start
  row_command "$1" --frames 1
  start=$(now_ms)
  "${cmd[@]}" > /dev/null 2>> "$work/stderr.log"
  echo $(($(now_ms) - start))
}

# Prints "episode-cpu waiting-cpu peak-kb" for one run.
window_run() {  # kind
  local kind=$1 pid line a b c peak
  if [ "$kind" = reference ]; then
    row_command reference --frames $((fps * 25))  # outlasts the samples below
    "${cmd[@]}" > /dev/null 2>> "$work/stderr.log" &
    pid=$!
    sleep 1  # past its launch
  else
    row_command "$kind" --trace --replay "$work/episode.replay" --frames $((episode_start + 1100))  # outlasts the samples
    coproc GAME { exec "${cmd[@]}" 2>> "$work/stderr.log"; }
    pid=$GAME_PID
    while read -r line <&"${GAME[0]}"; do [[ $line == "$episode_start scene "* ]] && break; done
    sleep "$(awk -v f=$fps 'BEGIN { print 399 / f }')"
  fi
  a=$(cpu_ticks "$pid")
  sleep 10
  b=$(cpu_ticks "$pid"); sleep 10
  c=$(cpu_ticks "$pid")
  peak=$(peak_kb "$pid")
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  awk -v a="$a" -v b="$b" -v c="$c" -v t="$ticks" -v p="$peak" 'BEGIN { printf "%.2f %.2f %d\n", (b - a) / t, (c - b) / t, p }'
}

# Prints the peak resident KiB of a run that enters episode 1 directly and stays there as
# long as window_run's samples reach (scene frame 1000), the choices called up at 521.
direct_peak() {  # kind
  row_command "$1" --warp 1:0 --replay "$work/direct.replay" --frames 1000
  "${cmd[@]}" > /dev/null 2>> "$work/stderr.log" &
  local pid=$! peak=0
  while kill -0 "$pid" 2> /dev/null; do
    peak=$(peak_kb "$pid" 2> /dev/null || echo "$peak")
    sleep 0.5
  done
  wait "$pid" 2> /dev/null || true
  echo "$peak"
}
printf '521 tap 60 60\n' > "$work/direct.replay"

# Rows: name, environment, kind.
names=(reference) envs=("") kinds=(reference)
names+=(game) envs+=("") kinds+=(build/bench/taveru)
if [ "$renderers" = 1 ]; then
  names+=(game/software game/accelerated) envs+=(TAVERU_RENDERER=software TAVERU_RENDERER=accelerated)
  kinds+=(build/bench/taveru build/bench/taveru)
fi
for a in "${also[@]}"; do
  [ -x "${a#*=}/taveru" ] || { echo "bench: no taveru in ${a#*=}" >&2; exit 2; }
  names+=("${a%%=*}") envs+=("") kinds+=("${a#*=}/taveru")
done

echo "bench: $runs runs of each on DISPLAY $DISPLAY ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
declare -A launch cpu_ep cpu_wait peak first first_peak direct cold
for i in "${!names[@]}"; do
  # One launch fills the row's picture cache; the runs below are the launches after it.
  read -r -a row_env <<< "${envs[$i]}"
  row_cache="$work/cache.$i"
  read -r f _ <<< "$(first_picture "${kinds[$i]}")"
  cold[$i]=$f
done
for ((r = 0; r < runs; r++)); do
  for ((l = 0; l < first_pictures_per_run; l++)); do
    for i in "${!names[@]}"; do
      read -r -a row_env <<< "${envs[$i]}"
      row_cache="$work/cache.$i"
      read -r f fp <<< "$(first_picture "${kinds[$i]}")"
      first[$i]+="$f " first_peak[$i]+="$fp "
    done
  done
  for i in "${!names[@]}"; do
    read -r -a row_env <<< "${envs[$i]}"
    row_cache="$work/cache.$i"
    launch[$i]+="$(launch_ms "${kinds[$i]}") "
  done
  for i in "${!names[@]}"; do
    read -r -a row_env <<< "${envs[$i]}"
    row_cache="$work/cache.$i"
    read -r e w p <<< "$(window_run "${kinds[$i]}")"
    cpu_ep[$i]+="$e " cpu_wait[$i]+="$w " peak[$i]+="$p "
    [ "${kinds[$i]}" = reference ] || direct[$i]+="$(direct_peak "${kinds[$i]}") "
  done
done

m() { tr ' ' '\n' <<< "$1" | grep -v '^-*$' | median || true; }
mib() { awk -v k="$1" 'BEGIN { if (k == "") print "-"; else printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b; else print "-" }'; }
ref_first=$(m "${first[0]}") ref_first_peak=$(m "${first_peak[0]}")
ref_launch=$(m "${launch[0]}") ref_cpu=$(m "${cpu_ep[0]}") ref_peak=$(m "${peak[0]}")
printf '\n%-18s %16s %7s %14s %7s %10s %14s %7s\n' "" "first picture ms" ratio "peak then MiB" ratio "first run" \
  "launch-exit ms" ratio
for i in "${!names[@]}"; do
  f=$(m "${first[$i]}") fp=$(m "${first_peak[$i]}") l=$(m "${launch[$i]}")
  printf '%-18s %16s %7s %14s %7s %10s %14s %7s\n' "${names[$i]}" "${f:--}" "$(ratio "$f" "$ref_first")" "$(mib "$fp")" \
    "$(ratio "$fp" "$ref_first_peak")" "${cold[$i]:--}" "$l" "$(ratio "$l" "$ref_launch")"
done
echo "(first run: the first picture of the launch that filled an empty picture cache)"
echo "(each run's first pictures, ms:"
for i in "${!names[@]}"; do echo "   ${names[$i]}: ${first[$i]})"; done
printf '\n%-18s %14s %7s %10s %16s %7s %18s %7s\n' "" "episode CPU-s" ratio "waiting" "peak memory MiB" ratio \
  "episode direct MiB" "menus/"
for i in "${!names[@]}"; do
  e=$(m "${cpu_ep[$i]}") w=$(m "${cpu_wait[$i]}") p=$(m "${peak[$i]}") d=$(m "${direct[$i]:-}")
  printf '%-18s %14s %7s %10s %16s %7s %18s %7s\n' "${names[$i]}" "$e" "$(ratio "$e" "$ref_cpu")" "$w" "$(mib "$p")" \
    "$(ratio "$p" "$ref_peak")" "$(mib "$d")" "$(ratio "$p" "$d")"
done
echo "(reference waiting: it never waits, it types all the time)"
if [ -s "$work/stderr.log" ]; then
  echo "what the programs said on stderr:"
  sort -u "$work/stderr.log" | head -10 | sed 's/^/  /'
fi

echo
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/bench/bench/taveru_bench "$@"
for a in "${also[@]}"; do
  if [ -x "${a#*=}/bench/taveru_bench" ]; then
    echo && echo "Google Benchmark, ${a%%=*}:"
    "${a#*=}/bench/taveru_bench" "$@"
  fi
done
