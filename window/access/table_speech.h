// What the table says to assistive technology beyond the board: the prompt line spoken as it
// changes, and the scores and piles named for whose they are and reachable with Tab.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "window/access/status_line.h"

class QLabel;
class QWidget;

class TableSpeech : public QObject {
 public:
  struct Elements {
    QLabel& msg;
    QLabel& com_name;
    std::array<QLabel*, 2> points;
    std::array<QWidget*, 2> piles;
  };
  // window owns this object.
  TableSpeech(QWidget& window, Elements elements);

  // Speaks text now, after what is being spoken.
  void Announce(const QString& text) { status_.Announce(text); }
  // Speaks text once a window other than the table takes the focus (the question that follows),
  // after what the screen reader says of that window; or once the table window has the focus
  // again. A screen reader cuts what it is saying when the focus moves to another window, so news
  // told just before would be lost. Holding other news lets go of the text held before.
  void Announce_In_Next_Window(const QString& text) { Hold(text, false, false); }
  void Announce_In_Table(const QString& text) { Hold(text, true, false); }
  // The prompt line's text as it stands.
  QString Prompt() const;
  // After the rules set a label's caption: a new prompt is spoken, a new score or computer's
  // name renames what it belongs to. old is the caption before.
  void Caption_Set(const QLabel& label, const QString& old);
  // Whose a side's things are: "あなたの", or the computer's name and "の".
  QString Owner(int target) const;
  // The scores and the piles follow `after` in the tab order, in the panel's reading order.
  void Join_Tab_Order(QWidget& after);

 private:
  void Name_Scores();
  // A held prompt is let go when the prompt line changes before it is said.
  void Hold(const QString& text, bool in_table, bool prompt);
  void Focus_Window_Changed();

  Elements elements_;
  StatusLine status_;
  QString held_;
  bool held_for_table_ = false;
  bool held_prompt_ = false;
};
