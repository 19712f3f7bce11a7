// What the table says to assistive technology beyond the board: the table's news (the prompt as it
// changes, and what the board tells) told to the bridges that carry it to the screen readers, and
// the scores and piles named for whose they are and reachable with Tab.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "window/news/table_news.h"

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

  // The one source of the news, which each platform's bridge carries: the table window sets the
  // bridges up before any news is told.
  TableNews& Source() { return news_; }
  // Tells a piece of news to every platform's bridge: spoken now, after what is being spoken.
  void Tell(const News& news) { news_.Tell(news); }
  // Tells news once a window other than the table takes the focus (the question that follows),
  // after what the screen reader says of that window; or once the table window has the focus
  // again. A screen reader cuts what it is saying when the focus moves to another window, so news
  // told just before would be lost. Holding other news lets go of the news held before.
  void Tell_In_Next_Window(const News& news) { Hold(news, false, false); }
  void Tell_In_Table(const News& news) { Hold(news, true, false); }
  // Tells news once the prompt next changes, just before the new prompt: the computer's pairs,
  // told at the end of its turn where they no longer hold back the cards that follow. In the
  // brief form only the last such news is said, which sums up the others.
  void Tell_At_Turn_End(const News& news) { turn_end_.push_back(news); }
  // News kept for the turn's end is let go (the game ended; the result says it all).
  void Drop_Turn_End() { turn_end_.clear(); }
  // The next message box shown is the question at the end of a game: a screen reader hears
  // result first, as the box's name, and then its text without the verdict, which result
  // holds already. The box shows its own texts as ever.
  void Name_Next_Question(const QString& result, const QString& verdict);
  // The prompt line's text as it stands.
  QString Prompt() const;
  // The prompt as the rules set it, before translation (a text of game/prompts.h, or the
  // computer's name followed by the words of its turn): what a comparison with the rules' texts
  // reads, in whatever language the line shows.
  QString Prompt_Source() const { return prompt_source_; }
  // After the rules set a label's caption: a new prompt is told, a new score or computer's
  // name renames what it belongs to. old is the caption shown before, source the rules' text of
  // the new one.
  void Caption_Set(const QLabel& label, const QString& old, const QString& source);
  // Whose a side's things are: "あなたの", or the computer's name and "の" ("Your", "COM-LV3's").
  QString Owner(int target) const;
  // A side's score as it is said: "あなたの得点 5点" ("Your score: 5").
  QString Score(int target, const QString& points) const;
  // The scores and the piles follow `after` in the tab order, in the panel's reading order.
  void Join_Tab_Order(QWidget& after);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Name_Scores();
  // A held prompt is let go when the prompt line changes before it is said.
  void Hold(const News& news, bool in_table, bool prompt);
  void Focus_Window_Changed();
  void Tell_Turn_End();
  // prompt is shown, source and old_source the rules' texts of it and of the prompt before.
  void Prompt_Changed(const QString& prompt, const QString& source, const QString& old_source);

  Elements elements_;
  TableNews news_;
  News held_{News::Kind::Prompt, {}};
  bool held_for_table_ = false;
  bool held_prompt_ = false;
  QString prompt_source_;
  std::vector<News> turn_end_;
  bool looked_ = false;  // the prompt to look was said once in this game
  QString question_result_;
  QString question_verdict_;
};
