// The board and the piles for keyboard players and for assistive technology.
#include "window/accessible/board_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "game/module1.h"
#include "game/prompts.h"
#include "platform/game_text.h"
#include "window/accessible/accessible_source.h"
#include "window/accessible/board_accessible.h"
#include "window/accessible/pile_accessible.h"
#include "window/input/click_source.h"
#include "window/input/pile_keys.h"
#include "window/news/card_names.h"
#include "window/news/table_speech.h"

namespace {

//: The board's accessible name.
constexpr char Board_Name[] = QT_TRANSLATE_NOOP("BoardAccess", "場のカード");
//: The board's accessible description: its columns and rows.
constexpr char Board_Description[] = QT_TRANSLATE_NOOP("BoardAccess", "13列4段");
//: Said after each pair: whose score and the score, then the pairs left (%1: "あなたの得点 5点
//: 残り 20組"); in the brief form the standing alone (%1: "3対2").
constexpr char Pair_Form[] = QT_TRANSLATE_NOOP("BoardAccess", "ペア %1");
//: The pairs left on the board (%n), after a score or both scores.
constexpr char Left_Form[] = QT_TRANSLATE_N_NOOP("BoardAccess", " 残り %n組");
//: Both sides' scores (%1 the player's, %2 the computer's: "あなたの得点 5点").
constexpr char Both_Form[] = QT_TRANSLATE_NOOP("BoardAccess", "%1 %2");
//: Said after the last pair: both scores (%1) and the result (%2, "あなたの勝ちです。").
constexpr char Result_Form[] = QT_TRANSLATE_NOOP("BoardAccess", "結果 %1 %2");
// The brief form's pair: the mark and the standing, the player's score first: "ペア 3対2", with
// the full form's mark (Pair_Form).
//: The brief form's pairs of one turn of the computer's (%n, two or more), then the standing
//: (%1, "3対2").
constexpr char Brief_Pairs_Form[] = QT_TRANSLATE_N_NOOP("BoardAccess", "ペア%n組 %1");
//: The brief standing: the player's score (%1), then the computer's (%2).
constexpr char Versus_Form[] = QT_TRANSLATE_NOOP("BoardAccess", "%1対%2");

// In the language the program speaks; the Japanese texts are their own translation.
QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("BoardAccess", text, nullptr, n);
}

// Qt hands the report on only while assistive technology listens.
void Announce(QAccessibleInterface* iface, QAccessible::Event type) {
  if (iface == nullptr) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardAccess::BoardAccess(QWidget& window, ShownCards& shown, QWidget& board,
                         std::array<QWidget*, 2> piles, BoardPress& press, QWidget& last_button,
                         QAbstractButton& start, TableSpeech& speech,
                         std::function<bool()> game_running)
    : QObject(&window),
      board_(board),
      piles_(piles),
      press_(press),
      start_(start),
      speech_(speech),
      game_running_(std::move(game_running)),
      shown_(shown),
      start_clicks_(new ClickSource(start)) {
  new AccessibleSource(board_, [this](QWidget& widget) -> QAccessibleInterface* {
    return new BoardAccessible(widget, *this);
  });
  for (int target = 0; target < 2; ++target) {
    QWidget& pile = *piles_[static_cast<std::size_t>(target)];
    pile_keys_[static_cast<std::size_t>(target)] = new PileKeys(
        pile, [this, target] { return static_cast<int>(shown_.Pile(target).size()); },
        [this, target](int position) { Pile_Card_Focused(target, position); });
    new AccessibleSource(pile, [this, target](QWidget& widget) -> QAccessibleInterface* {
      return new PileAccessible(
          widget, shown_, target, [this, target] { return speech_.Owner(target); },
          [this, target] { return pile_keys_[static_cast<std::size_t>(target)]->Cursor(); });
    });
  }
  board_.setAccessibleName(Tr(Board_Name));
  board_.setAccessibleDescription(Tr(Board_Description));
  keys_ = new BoardKeys(board_, press, this);
  QWidget::setTabOrder(&last_button, &board_);
  shown_.Listen(
      {[this](int index) { Cell_Changed(index); }, [this](int target) { Pile_Changed(target); }});
  keys_->cursor_focused = [this](int index) { Cursor_Focused(index); };
  keys_->face_down = [this](int index) { return shown_.Cell(index).kind == Shown::Kind::Back; };
  keys_->other_key = [this](const QKeyEvent& key) { return Board_Key(key.key()); };
  keys_->said = [this](const QString& text) { speech_.Tell({News::Kind::Reply, text}); };
  keys_->standing = [this] { Tell_Standing(); };
  keys_->game_running = game_running_;
}

bool BoardAccess::Board_Has_Focus() const { return board_.hasFocus(); }

void BoardAccess::Press_From_Assistive(int index) {
  if (!press_.Takes_Presses()) return;
  keys_->Set_Cursor(index);
  press_.Press_Cell_Later(ShownCards::Column(index), ShownCards::Row(index));
}

void BoardAccess::Start_Clicked() {
  const bool by_mouse = start_clicks_->Take_By_Mouse();
  if (game_running_()) return;
  last_result_.clear();  // a game starts
  if (!by_mouse) keys_->Take_Focus_For_Start();
}

void BoardAccess::Start_Caption_Set() {
  if (game_running_()) return;
  QWidget* focus = board_.window()->focusWidget();
  if (focus == &board_ || focus == board_.window() || focus == nullptr) {
    start_.setFocus(Qt::OtherFocusReason);
  }
}

// The computer's cards are drawn while the prompt names its turn, as the rules set it.
bool BoardAccess::Computers_Turn() const {
  return speech_.Prompt_Source().endsWith(QString::fromUtf8(Prompt_Computer_Suffix));
}

// A cell's change is told as a change of its name, which keeps a screen reader's copy of the
// name fresh; a face is spoken too, since the name change alone is not (see StatusLine). A
// face comes only from the drawing of it, so nothing spoken here can tell a face-down card.
void BoardAccess::Cell_Changed(int index) {
  if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&board_)) {
    Announce(board->child(index), QAccessible::NameChanged);
  }
  if (shown_.Cell(index).kind != Shown::Kind::Face) return;
  if (!Computers_Turn()) {
    recording_ = false;
    // The player has just chosen the place and heard it: the brief form names the card alone.
    speech_.Tell({.kind = News::Kind::Face,
                  .text = QString::fromStdString(Cell_Name(shown_, index)),
                  .cell = index,
                  .brief = QString::fromStdString(Shown_Name(shown_.Cell(index)))});
    return;
  }
  if (!recording_) {
    computer_turn_.Begin();
    turn_pairs_ = 0;
  }
  recording_ = true;
  computer_turn_.Face_Shown(shown_, index);
  speech_.Tell({News::Kind::Face,
                QString::fromStdString(Short_Cell_Name(shown_.Cell(index), index)), index});
}

// A pair is taken when its second card lies on the pile: the pile's new name says whose it is
// and how many cards it holds, and the standing is spoken. The piles are emptied only for a new
// deal, which lays other cards at the places of the last game's turn: R forgets that turn, and the
// pile's keys their place on it.
void BoardAccess::Pile_Changed(int target) {
  QAccessibleInterface* pile =
      QAccessible::queryAccessibleInterface(piles_[static_cast<std::size_t>(target)]);
  Announce(pile, QAccessible::NameChanged);
  const std::size_t count = shown_.Pile(target).size();
  if (count == 0) {
    pile_keys_[static_cast<std::size_t>(target)]->Pile_Emptied();
    computer_turn_ = TurnRecord();
    recording_ = false;
  }
  if (count > 0 && count % 2 == 0) {
    if (target == 1 && recording_) {
      computer_turn_.Pair_Taken();
      ++turn_pairs_;
    }
    Speak_Standing(target);
  }
}

int BoardAccess::Score(int side) const { return static_cast<int>(shown_.Pile(side).size() / 2); }

QString BoardAccess::Side_Score(int side) const {
  return speech_.Score(side, QString::number(Score(side)));
}

QString BoardAccess::Both_Scores() const { return Tr(Both_Form).arg(Side_Score(0), Side_Score(1)); }

int BoardAccess::Pairs_Left() const { return Pairs_In_Game - Score(0) - Score(1); }

// " 残り 20組"
QString BoardAccess::Left_Said() const { return Tr(Left_Form, Pairs_Left()); }

// "ペア あなたの得点 5点 残り 20組", or briefly "ペア 5対3". The computer's pairs are told at the
// end of its turn, so that each of its cards is heard as it is drawn: in the brief form once, for
// the whole turn ("ペア2組 5対3"). After the last pair the question that follows is named by the
// result with both scores.
void BoardAccess::Speak_Standing(int target) {
  const QString standing =
      Tr(Versus_Form).arg(QString::number(Score(0)), QString::number(Score(1)));
  News pair{.kind = News::Kind::Pile,
            .text = Tr(Pair_Form).arg(Side_Score(target) + Left_Said()),
            .brief = Tr(Pair_Form).arg(standing)};
  if (Pairs_Left() == 0) {
    speech_.Drop_Turn_End();
    pair.brief = QString();  // the result comes next, with the scores
    speech_.Tell(pair);
    const char* result = Score(0) > Score(1)   ? Result_Player_Wins
                         : Score(0) < Score(1) ? Result_Computer_Wins
                                               : Result_Draw;
    const QString verdict = QCoreApplication::translate(GAME_TEXT_CONTEXT, result);
    last_result_ = Tr(Result_Form).arg(Both_Scores(), verdict);
    speech_.Name_Next_Question(last_result_, verdict);
    return;
  }
  if (target == 1 && recording_) {
    pair.brief = turn_pairs_ == 1 ? Tr(Pair_Form).arg(standing)
                                  : Tr(Brief_Pairs_Form, turn_pairs_).arg(standing);
    speech_.Tell_At_Turn_End(pair);
    return;
  }
  speech_.Tell(pair);
}

// T: "あなたの得点 5点 COM-LV3 の得点 3点 残り 18組", from the piles as the table shows them;
// before a game, or after an abort, the fresh deal's noughts and 26 pairs. Once a game has ended,
// until the next starts, its result again, since the table already shows the next deal.
void BoardAccess::Tell_Standing() {
  if (!game_running_() && !last_result_.isEmpty()) {
    speech_.Tell({News::Kind::Reply, last_result_});
    return;
  }
  speech_.Tell({News::Kind::Reply, Both_Scores() + Left_Said()});
}

// R tells the computer's last turn again, in the short form, as the table shows it now. Kept, it
// is news about every card of that turn: it is read no more once any of them has turned back.
bool BoardAccess::Board_Key(int key) {
  if (key != Qt::Key_R) return false;
  const std::string owner = speech_.Owner(1).toStdString();
  News news{News::Kind::Face, QString::fromStdString(computer_turn_.Told(shown_, owner))};
  const std::vector<int> cells = computer_turn_.Cells();
  if (!cells.empty()) {
    news.cell = cells.front();
    news.more_cells.assign(cells.begin() + 1, cells.end());
  }
  speech_.Tell(news);
  return true;
}

void BoardAccess::Cursor_Focused(int index) {
  if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&board_)) {
    Announce(board->child(index), QAccessible::Focus);
  }
}

void BoardAccess::Pile_Card_Focused(int target, int position) {
  if (QAccessibleInterface* pile =
          QAccessible::queryAccessibleInterface(piles_[static_cast<std::size_t>(target)])) {
    Announce(pile->child(position), QAccessible::Focus);
  }
}
