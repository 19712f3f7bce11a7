// The table's news for assistive technology: told once by the window, carried by each platform's
// bridge to its screen readers.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "game/speech_form.h"

// One piece of news, as the window tells it when it shows it.
struct News {
  enum class Kind {
    Prompt,  // the prompt line's new text
    Face,    // a card's face drawn on the board, with its place: "ハートの7 3列2段"
    Pile,    // a pair laid on a pile: the standing, "ペア あなたの得点 1点 残り 25組"
    Reply,   // said back to a key: the standing asked for, a place's column as it is typed
  };
  Kind kind;
  QString text;  // what is said in the full form, UTF-16 as Qt keeps it
  // The board cell (index in reading order) of the card the news names, else -1: news kept for
  // later names that card only while the table still shows it.
  int cell = -1;
  // The other cells it names (R's retelling names every card of a turn), checked the same way.
  std::vector<int> more_cells{};
  // What the brief form says instead: none, the full text; the empty text, nothing at all.
  std::optional<QString> brief{};
};

// The one source of the table's news. Each bridge is told every piece of news, in the order
// told, before Tell returns, in the form chosen (its text the form's); a bridge may read the
// window's record of what the table shows, which is up to date by then.
class TableNews {
 public:
  using Bridge = std::function<void(const News& news)>;

  void Carry_By(Bridge bridge) { bridges_.push_back(std::move(bridge)); }
  void Tell(const News& news) const;

  // Brief until the settings say otherwise.
  void Set_Form(SpeechForm form) { form_ = form; }
  SpeechForm Form() const { return form_; }

 private:
  std::vector<Bridge> bridges_;
  SpeechForm form_ = SpeechForm::Brief;
};
