// The smallest Qt window to compare the table window with: a plain widget of the same size that
// paints its ground, centred on the screen as the table window is, or placed at x y if given.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

namespace {

constexpr QSize Client_Size(678, 527);
const QColor Ground_Colour(255, 255, 192);

class MinimalWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Ground_Colour); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MinimalWindow window;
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
