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
  game/startup.cpp '#include "settings/ini_file.h"' pass
  settings/ini_file.cpp '#include "settings/text_file.h"' pass
  window/frm_main.h '#include <QWidget>' pass
  window/frm_main.cpp '#include "game/game.h"' pass
  assets/draw/card_geometry.h '#include "game/board_geometry.h"' pass
  assets/draw/card_face.cpp '#include "draw/card_geometry.h"' pass
  game/deal.cpp '#include <QString>' fail
  game/deal.h '#include <QtCore/QObject>' fail
  game/deal.cpp '#include <qglobal.h>' fail
  game/deal.cpp '  #  include <QList>' fail
  game/turn_control.cpp '#include "window/frm_main.h"' fail
  game/capture.cpp '#include "assets/asset_paths.h"' fail
  game/computer.cpp '#include "tests/support/headless.h"' fail
  game/startup.cpp '#include "platform/qt_platform.h"' fail
  settings/ini_file.cpp '#include <QFile>' fail
  settings/init_ini.cpp '#include "platform/platform.h"' fail
  settings/init_ini.cpp '#include "game/module1.h"' fail
  settings/text_file.cpp '#include "window/frm_option.h"' fail
  assets/draw/card_sheet.cpp '#include "game/game.h"' fail
  assets/draw/card_geometry.h '#include "game/board_geometry.hpp"' fail
  assets/draw/card_face.cpp '#include "window/card_painter.h"' fail
  assets/asset_paths.cpp '#include "platform/platform.h"' fail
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
