# The one way the program's texts are collected: Qt's lupdate over the folders that show texts,
# told that GAME_TEXT marks the rules' texts. Sourced by scripts/translations and the check.
# shellcheck shell=bash

# The folders, relative to the repository's root, that hold texts the program shows.
translated_sources=(game platform window main.cpp)

# run_lupdate <ts file> [lupdate options]: collects into the file, in the repository's root.
run_lupdate() {
  local ts=$1
  shift
  "${LUPDATE:-/usr/lib/qt6/bin/lupdate}" -silent -locations none -extensions cpp,h \
    -source-language ja -target-language en \
    -tr-function-alias QT_TRANSLATE_NOOP+=GAME_TEXT "$@" "${translated_sources[@]}" -ts "$ts"
}
