// The prompt line for assistive technology: a status bar whose changes, and the table's other
// news, are spoken as they happen (the bridge to AT-SPI screen readers).
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <deque>
#include <vector>

#include "game/shown_cards.h"
#include "window/accessible/item_accessible.h"
#include "window/news/table_news.h"

class QLabel;

// Made by the table window for Lbl_Msg. Qt 6.4's AT-SPI bridge has no announcement event, and
// what it does send for a changed name carries the object where Orca expects the new text
// (Orca then speaks nothing), while Orca ignores name changes of labels and of anything but the
// focus altogether. What Orca does speak unasked is a notification that starts showing: it reads
// the notification's name, and leaves out the role's name when the notification lies inside a
// status bar. So the prompt line is a status bar, and each piece of news is a notification of
// its own inside it, told as shown; each keeps its news, since Orca asks for the text only when
// it comes to the news, by which time the next may have come.
class StatusLine {
 public:
  // Carries every piece of news told to news from now on. shown is the window's record.
  StatusLine(QLabel& label, const ShownCards& shown, TableNews& news);
  ~StatusLine();
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

 private:
  // Speaks the news now, after whatever is being spoken.
  void Announce(const News& news);

  QLabel& label_;
  const ShownCards& shown_;
  std::deque<QAccessible::Id> kept_;  // the last few, oldest first, for a screen reader that lags
};

// Lbl_Msg's interface: a status bar named by the prompt.
class StatusLineAccessible : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(QWidget& label);
  QString text(QAccessible::Text t) const override;
};

// One piece of news, inside the status bar: its text is its name, as long as every cell it names
// shows what it showed when told.
class NewsAccessible : public ItemAccessible {
 public:
  NewsAccessible(QWidget& label, const ShownCards& shown, News news);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  struct Told {
    int cell;
    Shown shown;  // what the cell showed when the news was told
  };
  // The cell shows it still, or its face lies in a pile.
  bool Still_Shown(const Told& told) const;

  const ShownCards& shown_;
  News news_;
  std::vector<Told> cells_;  // every cell the news names
};
