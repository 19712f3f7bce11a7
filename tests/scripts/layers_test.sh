#!/usr/bin/env bash
# The layer check of layers.sh: each include that breaks the direction fails it and is named,
# and the includes the layers may use pass.
# Usage: layers_test.sh <layers.sh>
set -uo pipefail
check=$1
failures=0
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# file | the line it holds | pass or fail
cases=(
  game/deal.cpp '#include "game/deal.h"' pass
  game/deal.cpp '#include <string>' pass
  game/game.h '#include "platform/platform.h"' pass
  game/prompts.h '#include "platform/game_text.h"' pass
  game/startup.cpp '#include "settings/ini_file.h"' pass
  settings/ini_file.cpp '#include "settings/text_file.h"' pass
  window/table/frm_main.h '#include <QWidget>' pass
  window/table/frm_main.cpp '#include "game/game.h"' pass
  window/table/frm_main.h '#include "window/accessible/board_access.h"' pass
  window/table/run_program.cpp '#include "window/look/japanese_ui_font.h"' pass
  window/accessible/board_access.h '#include "window/input/board_keys.h"' pass
  window/accessible/board_accessible.cpp '#include "window/drawing/board_cells.h"' pass
  window/accessible/status_line.h '#include "window/news/table_news.h"' pass
  window/news/turn_record.cpp '#include "window/news/card_names.h"' pass
  window/news/table_speech.cpp '#include <QWindow>' pass
  window/table/frm_main.h '#include "window/news/table_speech.h"' pass
  window/uia/uia_news.h '#include "window/news/table_news.h"' pass
  window/uia/uia_news.cpp '#include "window/uia/uia_window_element.h"' pass
  window/table/frm_main.h '#include "window/uia/uia_news.h"' pass
  window/input/focus_cursor.cpp '#include "window/look/window_colours.h"' pass
  window/dialogs/frm_version.cpp '#include "window/drawing/resource_picture.h"' pass
  window/drawing/card_painter.cpp '#include "window/look/window_colours.h"' pass
  window/look/push_button.cpp '#include "window/look/push_button.h"' pass
  assets/draw/card_geometry.h '#include "game/board_geometry.h"' pass
  assets/draw/card_face.cpp '#include "draw/card_geometry.h"' pass
  game/deal.cpp '#include <QString>' fail
  game/deal.h '#include <QtCore/QObject>' fail
  game/deal.cpp '#include <qglobal.h>' fail
  game/deal.cpp '  #  include <QList>' fail
  game/turn_control.cpp '#include "window/table/frm_main.h"' fail
  game/capture.cpp '#include "assets/asset_paths.h"' fail
  game/computer.cpp '#include "tests/support/headless.h"' fail
  game/startup.cpp '#include "platform/qt_platform.h"' fail
  game/prompts.h '#include "platform/game_texts.h"' fail
  settings/ini_file.cpp '#include <QFile>' fail
  settings/init_ini.cpp '#include "platform/platform.h"' fail
  settings/init_ini.cpp '#include "game/module1.h"' fail
  settings/text_file.cpp '#include "window/dialogs/frm_option.h"' fail
  assets/draw/card_sheet.cpp '#include "game/game.h"' fail
  assets/draw/card_geometry.h '#include "game/board_geometry.hpp"' fail
  assets/draw/card_face.cpp '#include "window/drawing/card_painter.h"' fail
  assets/asset_paths.cpp '#include "platform/platform.h"' fail
  window/look/push_button.cpp '#include "window/table/frm_main.h"' fail
  window/look/label_factory.cpp '#include "window/drawing/picture_surface.h"' fail
  window/drawing/card_painter.cpp '#include "window/input/focus_cursor.h"' fail
  window/input/board_keys.cpp '#include "window/news/card_names.h"' fail
  window/input/board_press.cpp '#include "window/dialogs/frm_option.h"' fail
  window/accessible/board_access.cpp '#include "window/table/frm_main.h"' fail
  window/news/table_speech.cpp '#include "window/dialogs/frm_option.h"' fail
  window/dialogs/frm_option.cpp '#include "window/news/card_names.h"' fail
  window/news/table_speech.h '#include "window/accessible/status_line.h"' fail
  window/news/table_speech.h '#include "window/uia/uia_news.h"' fail
  window/uia/uia_news.cpp '#include "window/accessible/status_line.h"' fail
  window/uia/uia_news.h '#include "window/input/board_keys.h"' fail
  window/accessible/status_line.cpp '#include "window/uia/uia_calls.h"' fail
  window/news/card_names.cpp '#include "window/input/board_keys.h"' fail
  window/news/table_news.h '#include <QAccessible>' fail
  window/news/table_speech.cpp '#include <QAccessibleInterface>' fail
  window/news/table_news.cpp '#include <QtGui/QAccessibleEvent>' fail
  window/news/turn_record.cpp '#include <qaccessible.h>' fail
  window/dialogs/frm_version.cpp '#include "window/input/board_press.h"' fail
  window/table/frm_main.cpp '#include "window/frm_main.h"' fail
  window/table/frm_main.cpp '#include "window/lookalike/fonts.h"' fail
  window/table/frm_main.cpp '#include "tests/support/headless.h"' fail
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  file=${cases[i]} line=${cases[i + 1]} expected=${cases[i + 2]}
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/$(dirname "$file")"
  printf '// a file\n%s\n' "$line" >"$tree/$file"
  output=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$expected" = pass ] && { [ $status -ne 0 ] || [ -n "$output" ]; }; then
    printf 'FAIL: %s in %s was refused: %s\n' "$line" "$file" "$output"
    failures=$((failures + 1))
  elif [ "$expected" = fail ] && { [ $status -eq 0 ] || [[ $output != "$file:2:"* ]]; }; then
    printf 'FAIL: %s in %s was let through (status %d): %s\n' "$line" "$file" $status "$output"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} / 3)) cases, $failures failed"
[ $failures -eq 0 ]
