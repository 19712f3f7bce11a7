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
//: Said after each pair: whose score it is and the score (%1, "あなたの得点 5点"), and the pairs
//: left on the board (%n).
constexpr char Standing_Form[] = QT_TRANSLATE_N_NOOP("BoardAccess", "ペア %1 残り %n組");
//: Said after the last pair: both scores (%1, %2) and the result (%3, "あなたの勝ちです。").
constexpr char Result_Form[] = QT_TRANSLATE_NOOP("BoardAccess", "結果 %1 %2 %3");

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
}

bool BoardAccess::Board_Has_Focus() const { return board_.hasFocus(); }

void BoardAccess::Press_From_Assistive(int index) {
  if (!press_.Takes_Presses()) return;
  keys_->Set_Cursor(index);
  press_.Press_Cell_Later(ShownCards::Column(index), ShownCards::Row(index));
}

void BoardAccess::Start_Clicked() {
  const bool by_mouse = start_clicks_->Take_By_Mouse();
  if (by_mouse || game_running_()) return;
  keys_->Take_Focus_For_Start();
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
    speech_.Tell({News::Kind::Face, QString::fromStdString(Cell_Name(shown_, index)), index});
    return;
  }
  if (!recording_) computer_turn_.Begin();
  recording_ = true;
  computer_turn_.Face_Shown(shown_, index);
  speech_.Tell({News::Kind::Face,
                QString::fromStdString(Short_Cell_Name(shown_.Cell(index), index)), index});
}

// A pair is taken when its second card lies on the pile: the pile's new name says whose it is
// and how many cards it holds, and the standing is spoken. The piles are emptied only for a new
// deal, which lays other cards at the places of the last game's turn: R forgets that turn.
void BoardAccess::Pile_Changed(int target) {
  QAccessibleInterface* pile =
      QAccessible::queryAccessibleInterface(piles_[static_cast<std::size_t>(target)]);
  Announce(pile, QAccessible::NameChanged);
  const std::size_t count = shown_.Pile(target).size();
  if (count == 0) {
    computer_turn_ = TurnRecord();
    recording_ = false;
  }
  if (count > 0 && count % 2 == 0) {
    if (target == 1 && recording_) computer_turn_.Pair_Taken();
    Speak_Standing(target);
  }
}

// "ペア あなたの得点 5点 残り 20組" ("Pair. Your score: 5. 20 pairs left."); after the last pair,
// both scores and the result, held for the question that asks to play again.
void BoardAccess::Speak_Standing(int target) {
  const auto score = [this](int side) { return static_cast<int>(shown_.Pile(side).size() / 2); };
  const auto side_score = [&](int side) {
    return speech_.Score(side, QString::number(score(side)));
  };
  const int left = Pairs_In_Game - score(0) - score(1);
  speech_.Tell({News::Kind::Pile, Tr(Standing_Form, left).arg(side_score(target))});
  if (left != 0) return;
  const char* result = score(0) > score(1)   ? Result_Player_Wins
                       : score(0) < score(1) ? Result_Computer_Wins
                                             : Result_Draw;
  speech_.Tell_In_Next_Window(
      {News::Kind::Pile, Tr(Result_Form)
                             .arg(side_score(0), side_score(1),
                                  QCoreApplication::translate(GAME_TEXT_CONTEXT, result))});
}

// R tells the computer's last turn again, in the short form, as the table shows it now. Kept, it
// is news about its miss's last card: it is read no more once that card has turned back.
bool BoardAccess::Board_Key(int key) {
  if (key != Qt::Key_R) return false;
  const std::string owner = speech_.Owner(1).toStdString();
  speech_.Tell({News::Kind::Face, QString::fromStdString(computer_turn_.Told(shown_, owner)),
                computer_turn_.Last_Cell()});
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
