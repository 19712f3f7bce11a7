#!/usr/bin/env bash
# pairmind.exe under Wine on screens scaled to 125 %, 150 % and 200 % (LogPixels 120, 144 and
# 192 in HKCU\Control Panel\Desktop): the window's size in device pixels; the board of backs and
# a face turned, each equal to the card painter's own pictures at that scale (from the sheet that
# fits it, never an enlarged 1x card); every caption whole in its box; the settings dialog, the
# About box and the abort and quit questions over the table window and inside the screen.
# Usage, inside an X server of 1600 x 1200: pairmind_wine_scale_test.sh <program folder>
#        <board_pictures>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"
check_arguments 2 2 "<program folder> <board_pictures>" "$@"
folder=$1
board_pictures=$2

begin_work
# WINE_SCALE_KEEP names a folder that gets the screenshots, to look at.
keep_pictures_in WINE_SCALE_KEEP "import -window root"
mkdir -p "$work/app"
cp -r "$folder"/. "$work/app/"
private_folders
private_home
wine_prefix "$work/prefix"
read -r screen_w screen_h < <(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')

# Logical pixels to device pixels at the scale, each edge rounded as the window places it.
device() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }
device_box() {  # <width>x<height>+<x>+<y> in logical pixels, on the screen
  local w h x y l t
  read -r w h x y <<<"$(tr 'x+' '  ' <<<"$1")"
  l=$(device "$x")
  t=$(device "$y")
  echo "$(($(device $((x + w))) - l))x$(($(device $((y + h))) - t))+$((X + l))+$((Y + t))"
}
shot() { import -window root "$work/screen.png"; }
differs_from() {  # <picture> <box on the screen>
  convert "$work/screen.png" -crop "$2" +repage "$work/part.png"
  compare -metric AE "$1" "$work/part.png" null: 2>&1 || true
}
click() { xdotool mousemove --sync $((X + $(device "$1"))) $((Y + $(device "$2"))) click 1; }
# The window found last lies wholly over the table window and inside the screen.
placed() {  # <window> <what>
  local geometry
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/D/')"
  geometry="${DWIDTH}x$DHEIGHT+$DX+$DY"
  ((DX >= X && DY >= Y && DX + DWIDTH <= X + table_w && DY + DHEIGHT <= Y + table_h)) ||
    fail "at $dpi DPI the $2 at $geometry is not over the table window at ${table_w}x$table_h+$X+$Y"
  ((DX >= 0 && DY >= 0 && DX + DWIDTH <= screen_w && DY + DHEIGHT <= screen_h)) ||
    fail "at $dpi DPI the $2 at $geometry is not inside the ${screen_w}x$screen_h screen"
  placements+=" $2 $geometry;"
}
# A caption's ink (its text colour) stands clear of its box's edges, once the box's own frame
# of $2 logical pixels is left out: a caption cut by its box runs to them.
whole_caption() {  # <box in logical pixels> <frame> <text colour>
  local box inset ink w h iw ih ix iy
  box=$(device_box "$1")
  inset=$(device "$2")
  ink=$(convert "$work/screen.png" -crop "$box" +repage -shave "${inset}x$inset" -fuzz 40% \
    -fill white +opaque "$3" -fill black -opaque "$3" -format '%w %h %@' info:)
  read -r w h iw ih ix iy <<<"$(tr 'x+' '  ' <<<"$ink")"
  ((iw > 1 && ih > 1)) || fail "at $dpi DPI the box $1 shows no caption"
  ((ix > 0 && iy > 0 && ix + iw < w && iy + ih < h)) ||
    fail "at $dpi DPI the caption in $1 runs to its box's edge (ink ${iw}x$ih+$ix+$iy of ${w}x$h)"
  captions+=" ${iw}x$ih"
}

for dpi in 120 144 192; do
  scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  mkdir "$work/pictures-$dpi"
  read -r _ _ _ cell_w cell_h < <(QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=offscreen \
    "$board_pictures" "$work/pictures-$dpi" 2>/dev/null)
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # A running Wine server keeps the old figure.
  wineserver -k 2>/dev/null || true
  wineserver -w
  table_w=$(device 678)
  table_h=$(device 527)
  start_exe
  take_table_window 30 "${table_w}x$table_h" ||
    fail "at $dpi DPI no ${table_w}x$table_h window: $(for w in $(windows_named Pairmind); do size_of "$w"; done)"
  board=$(device_box 663x304+4+36)
  backs_shown() {
    shot
    [ "$(differs_from "$work/pictures-$dpi/backs.png" "$board")" = 0 ]
  }
  wait_for 10 backs_shown ||
    fail "at $dpi DPI the board differs from 52 backs at that scale in $(differs_from "$work/pictures-$dpi/backs.png" "$board") pixels"
  cp "$work/screen.png" "$work/start-$dpi.png"
  captions=
  for caption in 353x29+4+4:0:black 113x25+8+356:0:red 113x25+8+436:0:black \
    105x37+12+388:0:yellow 105x37+12+468:0:yellow 89x25+360+4:3:black 89x25+452+4:3:black \
    89x25+544+4:3:black 37x25+636+4:3:black; do
    IFS=: read -r box frame colour <<<"$caption"
    whole_caption "$box" "$frame" "$colour"
  done

  # A game, and the top-left card turned: one face of the painter's, exactly.
  click 404 16
  cell="${cell_w}x$cell_h+$((X + $(device 4)))+$((Y + $(device 36)))"
  click 29 74
  face=
  face_shown() {
    local f
    shot
    for f in "$work/pictures-$dpi"/face-*.png; do
      if [ "$(differs_from "$f" "$cell")" = 0 ]; then
        face=$(basename "$f" .png)
        return 0
      fi
    done
    return 1
  }
  wait_for 5 face_shown || fail "at $dpi DPI the turned card is none of the faces drawn at that scale"
  cp "$work/screen.png" "$work/face-$dpi.png"

  # The dialogs and the questions over the table window, answered.
  placements=
  keys_to "$window" alt+s
  wait_for 5 has_question 中止確認 || fail "at $dpi DPI Alt+S opened no abort question"
  placed "$(windows_named 中止確認)" "abort question"
  keys_to "$(windows_named 中止確認)" Return
  wait_for 5 none_named 中止確認 ||
    fail "at $dpi DPI the abort question stayed open"
  has_new_window() { [ -n "$(new_windows "$1")" ]; }
  before=$(visible_windows)
  keys_to "$window" alt+o
  wait_for 5 has_new_window "$before" || fail "at $dpi DPI Alt+O opened no settings dialog"
  dialog=$(new_windows "$before")
  placed "$dialog" "settings dialog"
  shot
  cp "$work/screen.png" "$work/settings-$dpi.png"
  # Cancel.
  xdotool mousemove --sync $((DX + $(device 177))) $((DY + $(device 277))) click 1
  wait_for 5 off_screen "$dialog" ||
    fail "at $dpi DPI Cancel left the settings dialog open"
  before=$(visible_windows)
  click 654 16
  wait_for 5 has_new_window "$before" || fail "at $dpi DPI Ver opened no About box"
  about=$(new_windows "$before")
  placed "$about" "About box"
  [ "$(size_of "$about")" = "$(device 345)x$(device 165)" ] ||
    fail "at $dpi DPI the About box is $(size_of "$about")"
  shot
  cp "$work/screen.png" "$work/about-$dpi.png"
  keys_to "$about" space
  wait_for 5 off_screen "$about" ||
    fail "at $dpi DPI the About box did not close"
  keys_to "$window" alt+q
  wait_for 5 has_question 終了確認 || fail "at $dpi DPI Alt+Q opened no quit question"
  placed "$(windows_named 終了確認)" "quit question"
  keys_to "$(windows_named 終了確認)" alt+y
  wait_for 10 ended "$program" || fail "at $dpi DPI Yes to quit did not end it"
  echo "$dpi DPI (scale $scale): window ${table_w}x$table_h; backs and the face $face equal to" \
    "the painter's at that scale; captions whole (ink$captions);$placements"
done
echo PASS
