// Draws every card face at board size through the card painter, with both pile strips full,
// into one picture, so that the cards can be judged by eye as the player sees them.
// Usage: pairmind_contact_sheet <picture.png>; QT_SCALE_FACTOR=2 gives the 2x picture.
#include <QApplication>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>
#include <cstdint>

#include "window/drawing/card_painter.h"
#include "window/drawing/picture_surface.h"

namespace {

constexpr int Margin = 8;
constexpr QColor Ground(255, 255, 192);  // the table window's ground

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: pairmind_contact_sheet <picture.png>\n";
    return 2;
  }
  const QSize board_size = CardPainter::Board_Size;
  const QSize pile_size = CardPainter::Pile_Size;
  QWidget sheet;
  sheet.setFixedSize(board_size.width() + 2 * Margin,
                     board_size.height() + 2 * pile_size.height() + 4 * Margin);
  QPalette palette = sheet.palette();
  palette.setColor(QPalette::Window, Ground);
  sheet.setPalette(palette);
  sheet.setAutoFillBackground(true);
  auto* board = new PictureSurface(board_size, &sheet);
  auto* pile0 = new PictureSurface(pile_size, &sheet);
  auto* pile1 = new PictureSurface(pile_size, &sheet);
  board->move(Margin, Margin);
  pile0->move(Margin, 2 * Margin + board_size.height());
  pile1->move(Margin, 3 * Margin + board_size.height() + pile_size.height());
  CardPainter painter(*board, *pile0, *pile1);

  // Spades and hearts into the first pile, diamonds and clubs into the second, each card put on
  // its own cell first, as a pair is taken in play; then every face in its sheet place.
  for (std::int16_t suit = 1; suit <= 4; ++suit) {
    for (std::int16_t rank = 1; rank <= 13; ++rank) {
      painter.Set_Facecard_One(rank, suit, rank, suit);
      const auto target = static_cast<std::int16_t>(suit <= 2 ? 0 : 1);
      const auto count = static_cast<std::int16_t>((suit - 1) % 2 * 13 + rank);
      painter.Set_Putcard_One(target, count, rank, suit);
    }
  }
  sheet.show();
  QApplication::processEvents();
  if (!sheet.grab().save(QString::fromLocal8Bit(argv[1]))) {
    QTextStream(stderr) << "pairmind_contact_sheet: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
