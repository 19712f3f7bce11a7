// Going straight to a board cell by its column and row, typed after G: "G 9 4", "G 1 3 2",
// "G 0 1 4".
#include "window/input/place_entry.h"

#include <QtCore/qnamespace.h>
#include <QCoreApplication>

#include "game/shown_cards.h"

namespace {

//: Said as G begins a place, before its column and row are typed.
constexpr char Begun[] = QT_TRANSLATE_NOOP("PlaceEntry", "移動");
//: A place's column (%1) once it is typed, before its row.
constexpr char Column_Form[] = QT_TRANSLATE_NOOP("PlaceEntry", "%1列");
//: Said when a place being typed after G is given up.
constexpr char Cancelled[] = QT_TRANSLATE_NOOP("PlaceEntry", "取り消し");

// In the language the program speaks; the Japanese texts are their own translation.
QString Tr(const char* text) { return QCoreApplication::translate("PlaceEntry", text); }

// The digit a key types, on the main keys or the keypad; -1 for any other key.
int Digit(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1; }

}  // namespace

PlaceEntry::Step PlaceEntry::Begin() {
  stage_ = Stage::Column;
  column_ = 0;
  return {Tr(Begun)};
}

PlaceEntry::Step PlaceEntry::Cancel() {
  stage_ = Stage::Closed;
  return {Tr(Cancelled)};
}

PlaceEntry::Step PlaceEntry::Type(int key) {
  const int digit = Digit(key);
  if (digit < 0) return Cancel();
  switch (stage_) {
    case Stage::Closed:
      return {};
    case Stage::Column:
      // A leading 1 or 0 is half a column, said as typed.
      if (digit <= 1) {
        stage_ = digit == 1 ? Stage::Column_Tens : Stage::Column_Units;
        return {QString::number(digit)};
      }
      column_ = digit;
      break;
    case Stage::Column_Tens:
      if (digit > ShownCards::Columns - 10) return Cancel();
      column_ = 10 + digit;
      break;
    case Stage::Column_Units:
      if (digit == 0) return Cancel();
      column_ = digit;
      break;
    case Stage::Row:
      if (digit < 1 || digit > ShownCards::Rows) return Cancel();
      stage_ = Stage::Closed;
      return {{}, ShownCards::Index(column_, digit)};
  }
  stage_ = Stage::Row;
  return {Tr(Column_Form).arg(column_)};
}
