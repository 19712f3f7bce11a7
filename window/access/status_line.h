// The prompt line for assistive technology: a status bar whose changes, and the table's other
// news, are spoken as they happen.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <deque>

#include "window/access/item_accessible.h"

class QLabel;

// Made by the table window for Lbl_Msg. Qt 6.4's AT-SPI bridge has no announcement event, and
// what it does send for a changed name carries the object where Orca expects the new text
// (Orca then speaks nothing), while Orca ignores name changes of labels and of anything but the
// focus altogether. What Orca does speak unasked is a notification that starts showing: it reads
// the notification's name, and leaves out the role's name when the notification lies inside a
// status bar. So the prompt line is a status bar, and each piece of news is a notification of
// its own inside it, told as shown; each keeps its text, since Orca asks for it only when it
// comes to the news, by which time the next may have come.
class StatusLine {
 public:
  explicit StatusLine(QLabel& label);
  ~StatusLine();
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // Speaks text (UTF-8) now, after whatever is being spoken.
  void Announce(const QString& text);

 private:
  QLabel& label_;
  std::deque<QAccessible::Id> news_;  // the last few, kept for a screen reader that lags
};

// Lbl_Msg's interface: a status bar named by the prompt.
class StatusLineAccessible : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(QWidget& label);
  QString text(QAccessible::Text t) const override;
};

// One piece of news, inside the status bar: its text is its name.
class NewsAccessible : public ItemAccessible {
 public:
  NewsAccessible(QWidget& label, QString text);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QString text_;
};
