// The table window played from the keyboard: keys as the player types them, the cursor's cell,
// and cells chosen from the deal, with what the news says of their cards.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/board_geometry.h"
#include "tests/window/main_window_fixture.h"
#include "window/drawing/picture_surface.h"
#include "window/news/card_names.h"

class BoardKeysTest : public MainWindowTest {
 protected:
  // A key that reached a button could open a modal dialog and stall the test: it is closed at
  // once and counts as a failure.
  void SetUp() override {
    MainWindowTest::SetUp();
    QObject::connect(&dialog_watch_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "a key opened " << dialog->objectName().toStdString();
        dialog->done(QDialog::Rejected);
      }
    });
    dialog_watch_.start(20);
  }

  // A key typed at the window; the event loop runs before it, as between a player's keys.
  void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) {
    QCoreApplication::processEvents();
    QTest::keyClick(window.windowHandle(), key, keys);
    QCoreApplication::processEvents();
  }
  static QWidget* Focus() { return QApplication::focusWidget(); }

  QWidget& Cursor_View() { return Child<QWidget>("focus_cursor"); }
  // The cursor's cell, read from where its frame lies on the board.
  QPoint Cursor() {
    const QPoint at = Cursor_View().pos();
    return {at.x() / Cell_Width + 1, at.y() / Cell_Height + 1};
  }

  void Tab_To_Board() {
    for (int i = 0; i < 8 && Focus() != &Board(); ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), &Board()) << "Tab does not reach the board";
  }
  // The arrows wrap round, so a lap of a row and one of a column reach every cell: a cursor that
  // is not there by then never will be, and the test fails at once.
  void Go_To(QPoint cell) {
    for (int i = 0; i < Board_Columns && Cursor().x() != cell.x(); ++i) Key(Qt::Key_Right);
    for (int i = 0; i < Board_Rows && Cursor().y() != cell.y(); ++i) Key(Qt::Key_Down);
    ASSERT_EQ(Cursor(), cell) << "the arrows did not bring the cursor to the cell";
  }
  // Presses nothing when the cursor did not get there.
  void Press_Key_At(QPoint cell, Qt::Key key = Qt::Key_Space) {
    Go_To(cell);
    if (HasFatalFailure()) return;
    Key(key);
  }

  // The keys that go to cell c after G: its column (1 as 0 1, 10 to 13 as 1 and a digit), then
  // its row.
  static std::vector<Qt::Key> Place_Keys(QPoint c) {
    const auto digit = [](int d) { return static_cast<Qt::Key>(Qt::Key_0 + d); };
    std::vector<Qt::Key> keys;
    if (c.x() == 1) keys.push_back(Qt::Key_0);
    if (c.x() >= 10) keys.push_back(Qt::Key_1);
    keys.insert(keys.end(), {digit(c.x() % 10), digit(c.y())});
    return keys;
  }

  int Rank(QPoint cell) const { return (tables.Card_Table(cell.x(), cell.y()) - 1) % 13 + 1; }
  // What the news says of the card dealt at cell c once it shows: in full, and in the short form
  // of the computer's cards.
  std::string Face_At(QPoint c) const {
    const int card = tables.Card_Table(c.x(), c.y());
    return Card_Name((card - 1) % 13 + 1, (card - 1) / 13 + 1) + " " + Cell_Place(c.x(), c.y());
  }
  std::string Short_At(QPoint c) const {
    Shown face{Shown::Kind::Face, Rank(c), 1};
    return Short_Cell_Name(face, Cell_Index(c.x(), c.y()));
  }
  int Count_State(int state) const {
    int n = 0;
    for (int y = 1; y <= 4; ++y) {
      for (int x = 1; x <= 13; ++x) n += tables.Card_State(x, y) == state;
    }
    return n;
  }
  // Two face-down cells whose cards pair (same) or do not (different).
  std::pair<QPoint, QPoint> Two_Face_Down(bool same) const {
    for (int i = 0; i < Cell_Count; ++i) {
      const QPoint a(Index_Column(i), Index_Row(i));
      if (tables.Card_State(a.x(), a.y()) != 0) continue;
      for (int j = i + 1; j < Cell_Count; ++j) {
        const QPoint b(Index_Column(j), Index_Row(j));
        if (tables.Card_State(b.x(), b.y()) == 0 && (Rank(a) == Rank(b)) == same) return {a, b};
      }
    }
    ADD_FAILURE() << "no two such cells";
    return {};
  }
  // Two face-down cells whose cards differ (miss) or pair; a pair when no miss is left.
  std::optional<std::pair<QPoint, QPoint>> Face_Down_Pair(bool miss) const {
    std::optional<std::pair<QPoint, QPoint>> pair;
    for (int i = 0; i < Cell_Count; ++i) {
      const QPoint a(Index_Column(i), Index_Row(i));
      for (int j = i + 1; j < Cell_Count && tables.Card_State(a.x(), a.y()) == 0; ++j) {
        const QPoint b(Index_Column(j), Index_Row(j));
        if (tables.Card_State(b.x(), b.y()) != 0) continue;
        if ((Rank(a) != Rank(b)) == miss) return std::pair{a, b};
        if (!pair) pair = std::pair{a, b};
      }
    }
    return pair;
  }

  // Posts a key's press and release to the window; used while a pause holds input back.
  void Post_Key(Qt::Key key) {
    QCoreApplication::postEvent(window.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(window.windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
  }

  PictureSurface& Surface(const char* name) { return Child<PictureSurface>(name); }

 private:
  QTimer dialog_watch_;
};
