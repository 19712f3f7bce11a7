// Draws, through the card painter at the screen's scale (QT_SCALE_FACTOR on the offscreen
// platform), the pictures a real window's board must show: the board of 52 backs, and every face
// in the top-left cell, in device pixels; what the checks of another build's window hold its
// pixels to.
// Usage: board_pictures <folder>: writes backs.png and face-<rank>-<suit>.png there, and prints
// "cell <x> <y> <width> <height>", the top-left cell's device block on the board.
#include <QApplication>
#include <QTextStream>
#include <QWidget>
#include <cstdint>

#include "window/drawing/card_painter.h"
#include "window/drawing/picture_surface.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream out(stdout);
  if (argc != 2) {
    QTextStream(stderr) << "usage: board_pictures <folder>\n";
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QWidget window;
  PictureSurface board(CardPainter::Board_Size, &window);
  PictureSurface pile_0(CardPainter::Pile_Size, &window);
  PictureSurface pile_1(CardPainter::Pile_Size, &window);
  CardPainter painter(board, pile_0, pile_1);
  painter.Set_Backcard_All();
  bool written = board.Image().save(folder + QStringLiteral("/backs.png"));
  const QRect cell = board.Device_Rect(QRect(Cell_Left(1), Cell_Top(1), Cell_Width, Cell_Height));
  for (std::int16_t suit = 1; suit <= 4; ++suit) {
    for (std::int16_t rank = 1; rank <= 13; ++rank) {
      painter.Set_Facecard_One(1, 1, rank, suit);
      written = written && board.Image().copy(cell).save(
                               QStringLiteral("%1/face-%2-%3.png").arg(folder).arg(rank).arg(suit));
    }
  }
  if (!written) {
    QTextStream(stderr) << "board_pictures: cannot write into " << folder << '\n';
    return 1;
  }
  out << "cell " << cell.x() << ' ' << cell.y() << ' ' << cell.width() << ' ' << cell.height()
      << '\n';
  return 0;
}
