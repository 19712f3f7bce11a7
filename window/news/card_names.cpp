// The spoken names of cards, of what a cell shows and of a cell's place on the board.
#include "window/news/card_names.h"

#include <QCoreApplication>
#include <QString>

namespace {

// By card-sheet row: spades, hearts, diamonds, clubs.
constexpr const char* Suit_Names[] = {
    QT_TRANSLATE_NOOP("CardNames", "スペード"), QT_TRANSLATE_NOOP("CardNames", "ハート"),
    QT_TRANSLATE_NOOP("CardNames", "ダイヤ"), QT_TRANSLATE_NOOP("CardNames", "クラブ")};
constexpr const char* Court_Names[] = {QT_TRANSLATE_NOOP("CardNames", "ジャック"),
                                       QT_TRANSLATE_NOOP("CardNames", "クイーン"),
                                       QT_TRANSLATE_NOOP("CardNames", "キング")};
constexpr char Ace_Name[] = QT_TRANSLATE_NOOP("CardNames", "エース");
//: A card by its suit (%1) and its rank (%2): "ハートの7".
constexpr char Card_Form[] = QT_TRANSLATE_NOOP("CardNames", "%1の%2");
constexpr char Face_Down[] = QT_TRANSLATE_NOOP("CardNames", "裏向きのカード");
//: A face-down card in the short form of the computer's cards.
constexpr char Face_Down_Short[] = QT_TRANSLATE_NOOP("CardNames", "裏向き");
//: A place on the board whose card has been taken.
constexpr char Empty_Place[] = QT_TRANSLATE_NOOP("CardNames", "空き");
//: A board cell by its column (%1, from the left) and its row (%2, from the top).
constexpr char Place_Form[] = QT_TRANSLATE_NOOP("CardNames", "%1列%2段");
//: What a cell shows (%1: a card, a face-down card or empty) and its place (%2).
constexpr char Cell_Form[] = QT_TRANSLATE_NOOP("CardNames", "%1 %2");

// In the language the program speaks; the Japanese texts are their own translation.
QString Tr(const char* text) { return QCoreApplication::translate("CardNames", text); }

QString Rank_Name(int rank) {
  if (rank == 1) return Tr(Ace_Name);
  if (rank >= 11 && rank <= 13) return Tr(Court_Names[rank - 11]);
  return QString::number(rank);
}

std::string In_Cell(const QString& what, int index) {
  return Tr(Cell_Form)
      .arg(what,
           QString::fromStdString(Cell_Place(ShownCards::Column(index), ShownCards::Row(index))))
      .toStdString();
}

}  // namespace

std::string Card_Name(int rank, int suit) {
  if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return {};
  return Tr(Card_Form).arg(Tr(Suit_Names[suit - 1]), Rank_Name(rank)).toStdString();
}

std::string Shown_Name(const Shown& shown) {
  switch (shown.kind) {
    case Shown::Kind::Face:
      return Card_Name(shown.rank, shown.suit);
    case Shown::Kind::Back:
      return Tr(Face_Down).toStdString();
    case Shown::Kind::Bare:
      break;
  }
  return Tr(Empty_Place).toStdString();
}

std::string Cell_Place(int x, int y) {
  return Tr(Place_Form).arg(QString::number(x), QString::number(y)).toStdString();
}

std::string Cell_Name(const ShownCards& cards, int index) {
  return In_Cell(QString::fromStdString(Shown_Name(cards.Cell(index))), index);
}

std::string Short_Cell_Name(const Shown& shown, int index) {
  const QString what = shown.kind == Shown::Kind::Face   ? Rank_Name(shown.rank)
                       : shown.kind == Shown::Kind::Back ? Tr(Face_Down_Short)
                                                         : Tr(Empty_Place);
  return In_Cell(what, index);
}
