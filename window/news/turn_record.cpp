// The computer's last turn as the table showed it, to be told again on the player's asking.
#include "window/news/turn_record.h"

#include <QCoreApplication>
#include <QString>

#include "window/news/card_names.h"

namespace {

//: R's retelling of the computer's last turn: whose it was (%1, "COM-LV3 の"), then its cards (%2).
constexpr char Turn_Form[] = QT_TRANSLATE_NOOP("TurnRecord", "%1番: %2");
//: The computer's last turn, before it has played in this game.
constexpr char No_Turn[] = QT_TRANSLATE_NOOP("TurnRecord", "まだありません");
//: The two cards of one try (%1, %2) that missed.
constexpr char Try_Form[] = QT_TRANSLATE_NOOP("TurnRecord", "%1 %2");
//: The two cards of one try (%1, %2) that made a pair.
constexpr char Pair_Form[] = QT_TRANSLATE_NOOP("TurnRecord", "%1 %2 ペア");
//: Between two tries of the computer's turn.
constexpr char Try_Separator[] = QT_TRANSLATE_NOOP("TurnRecord", ", ");

QString Tr(const char* text) { return QCoreApplication::translate("TurnRecord", text); }

}  // namespace

void TurnRecord::Face_Shown(const ShownCards& shown, int index) {
  cards_.push_back({index, shown.Cell(index)});
}

void TurnRecord::Pair_Taken() {
  const std::size_t n = cards_.size();
  if (n < 2) return;
  cards_[n - 1].paired = true;
  cards_[n - 2].paired = true;
}

std::vector<int> TurnRecord::Cells() const {
  std::vector<int> cells;
  for (const Card& card : cards_) cells.push_back(card.index);
  return cells;
}

std::string TurnRecord::Told(const ShownCards& shown, const std::string& owner) const {
  const QString whose = QString::fromStdString(owner);
  if (cards_.empty()) return Tr(Turn_Form).arg(whose, Tr(No_Turn)).toStdString();
  // A miss turned back since is face down again, and said to be.
  const auto said = [&](const Card& card) {
    return QString::fromStdString(
        Short_Cell_Name(card.paired ? card.face : shown.Cell(card.index), card.index));
  };
  QString tries;
  for (std::size_t i = 0; i < cards_.size(); i += 2) {
    if (i > 0) tries += Tr(Try_Separator);
    if (i + 1 == cards_.size()) {
      tries += said(cards_[i]);  // the turn's last try has shown one card so far
      continue;
    }
    tries +=
        Tr(cards_[i + 1].paired ? Pair_Form : Try_Form).arg(said(cards_[i]), said(cards_[i + 1]));
  }
  return Tr(Turn_Form).arg(whose, tries).toStdString();
}
