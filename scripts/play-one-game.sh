#!/usr/bin/env bash
# Plays one whole game of ./pairmind with real clicks, inside an X server, and keeps three
# pictures of the table window in <folder>: start.png, mid.png (a miss left face up once 10
# pairs are taken) and end.png (the play-again question over the final table).
# Usage: play-one-game.sh <scale> <folder> <x_table>; x_table tells where the board's cells lie.
set -euo pipefail
scale=$1
work=$2
# Each cell's left and top in the window's client pixels at 1x, by its index in reading order,
# and the size they share.
cell_left=() cell_top=() cell_width=0 cell_height=0
while read -r name x y w h; do
  [[ $name == cell_* ]] || continue
  cell_left[${name#cell_}]=$x cell_top[${name#cell_}]=$y cell_width=$w cell_height=$h
done < <("$3" --places)
[ ${#cell_left[@]} -eq 52 ] || { echo "x_table --places told ${#cell_left[@]} cells" >&2; exit 1; }
./pairmind 2>"$work/pairmind.err" &
program=$!
trap 'kill -9 $program 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Pairmind$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no table window" >&2; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT in device pixels

snap() {  # the table window's client area as <file>
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1"
}
# Device pixel of logical point (x, y) of the window, in the middle of its scaled pixel.
dev() { echo $((($1 * 2 + 1) * scale / 2)); }
click() {
  # No --sync: it waits for a motion that never comes when the pointer is already there.
  xdotool mousemove $((X + $(dev "$1"))) $((Y + $(dev "$2"))) sleep 0.05 click 1
}
# One letter a cell, in reading order: b a back (the red band inside its white margin),
# f a face (white there), g a bare cell.
cells() {
  snap "$work/table.png"
  local top i want
  for top in $(printf '%s\n' "${cell_top[@]}" | sort -nu); do
    want=""
    for ((i = 0; i < 52; i++)); do
      [ "${cell_top[i]}" = "$top" ] && want+="$(dev $((cell_left[i] + 4))):$i "
    done
    convert "$work/table.png" -crop "${WIDTH}x1+0+$(dev $((top + 40)))" +repage txt:- |
      awk -v cells="$want" 'BEGIN {
          n = split(cells, pairs, " ")
          for (k = 1; k <= n; k++) { split(pairs[k], p, ":"); want[p[1]] = p[2] } }
        /^[0-9]+,0:/ { split($1, p, ","); x = p[1] + 0
          if (x in want) {
            colour = $3
            print want[x], (colour == "#00FF00" ? "g" : (colour == "#FFFFFF" ? "f" : "b"))
          } }'
  done | sort -n | awk '{ printf "%s", $2 }'
}
question_open() {
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$window" | while read -r w; do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" != "" ] && echo "$w"
  done | head -1
}

# The rank a face-up cell shows, as a digest of its index's rank glyph with the ink made black,
# so that cards of equal rank in any suit give the same digest.
rank_of() {
  local at
  at="+$(dev $((cell_left[$1] + 2)))+$(dev $((cell_top[$1] + 3)))"
  convert "$work/table.png" -crop "$((6 * scale))x$((9 * scale))$at" +repage \
    -fill black +opaque white gray:- | md5sum | cut -c1-12
}
declare -A seen=()  # cell -> rank digest, for every card seen face up and still on the board
remember() {  # the faces now up, and forgets taken cells
  local i
  for ((i = 0; i < 52; i++)); do
    case ${state:i:1} in
      f) seen[$i]=$(rank_of "$i") ;;
      g) unset "seen[$i]" ;;
    esac
  done
}
press() {  # the middle of cell $1
  click $((cell_left[$1] + cell_width / 2)) $((cell_top[$1] + cell_height / 2))
}
# A face-down cell: one whose rank is seen as $1 if there is one, else one not seen yet, else any;
# never $2.
pick() {
  local i want=$1 not=$2 unseen=() backs=()
  for ((i = 0; i < 52; i++)); do
    if [ "${state:i:1}" != b ] || [ "$i" = "$not" ]; then continue; fi
    if [ -n "$want" ] && [ "${seen[$i]:-}" = "$want" ]; then echo "$i"; return; fi
    backs+=("$i")
    [ -z "${seen[$i]:-}" ] && unseen+=("$i")
  done
  if [ ${#unseen[@]} -gt 0 ]; then
    echo "${unseen[RANDOM % ${#unseen[@]}]}"
  elif [ ${#backs[@]} -gt 0 ]; then
    echo "${backs[RANDOM % ${#backs[@]}]}"
  fi
}
# Two face-down cells already seen with the same rank, if any.
known_pair() {
  local i j
  for i in "${!seen[@]}"; do
    [ "${state:i:1}" = b ] || continue
    for j in "${!seen[@]}"; do
      if [ "$j" != "$i" ] && [ "${state:j:1}" = b ] && [ "${seen[$j]}" = "${seen[$i]}" ]; then
        echo "$i $j"
        return
      fi
    done
  done
}

snap "$work/start.png"
click 404 16  # the start button
sleep 0.5
mid_taken=0
for _ in $(seq 2000); do
  if [ -n "$(question_open)" ]; then
    sleep 0.5
    import -window root "$work/end-root.png"
    convert "$work/end-root.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/end.png"
    exit 0
  fi
  state=$(cells)
  remember
  faces=$(tr -cd f <<<"$state" | wc -c)
  bare=$(tr -cd g <<<"$state" | wc -c)
  if [ "$mid_taken" = 0 ] && [ "$bare" -ge 20 ] && [ "$faces" = 2 ]; then
    cp "$work/table.png" "$work/mid.png"  # the very picture the state was read from
    mid_taken=1
  fi
  if [ "$faces" -gt 0 ]; then
    # Two cards left face up after a miss: a click turns them back (and after the player's
    # miss hands the turn to the computer, which plays it out inside that click).
    press "$(grep -bo f <<<"$state" | head -1 | cut -d: -f1)"
    sleep 0.3
    continue
  fi
  read -r first second <<<"$(known_pair)" || true
  if [ -z "${first:-}" ]; then
    first=$(pick "" "")
    [ -n "$first" ] || { sleep 0.5; continue; }
  fi
  press "$first"
  sleep 0.2
  state=$(cells)
  remember
  if [ -z "${second:-}" ]; then second=$(pick "${seen[$first]:-}" "$first"); fi
  [ -n "$second" ] && press "$second"
  first=""
  second=""
  sleep 1.3
done
echo "the game did not end" >&2
exit 1
