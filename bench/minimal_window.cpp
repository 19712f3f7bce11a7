// The smallest Qt window to compare the table window with: a plain widget of the same size that
// paints its ground, centred on the screen as the table window is, or placed at x y if given.
// With "text" first it also paints the table window's opening prompt in the prompt's font and
// place, so that it pays for the font set-up as any window with text does.
// Usage: bench_minimal_window [text] [x y]
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "bench/minimal_window.h"
#include "game/prompts.h"
#include "window/look/japanese_fonts.h"

namespace {

constexpr QSize Client_Size(678, 527);
const QColor Ground_Colour(255, 255, 192);
constexpr double Prompt_Point_Size = 15.75;

class MinimalWindow : public QWidget {
 public:
  explicit MinimalWindow(bool text) : text_(text) {
    if (text_) font_ = Japanese_Font(Ms_PGothic, Prompt_Point_Size, false, false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Ground_Colour);
    if (!text_) return;
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(QRect(Text_Line_X, Text_Line_Y, Text_Line_Width, Text_Line_Height),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(Prompt_Waiting));
  }

 private:
  bool text_;
  QFont font_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  if (text) --argc, ++argv;
  MinimalWindow window(text);
  window.setFixedSize(Client_Size);
  if (argc == 3) {
    window.move(std::atoi(argv[1]), std::atoi(argv[2]));
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place(QPoint(0, 0), Client_Size);
    place.moveCenter(screen->availableGeometry().center());
    window.setGeometry(place);
  }
  window.show();
  return QApplication::exec();
}
