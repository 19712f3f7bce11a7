// A small window for the pause tests: a button, a board that counts presses, a painted area.
#pragma once

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QWidget>

// Counts the presses it is given, as the table window's board hands them to the game.
class PressCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Counts its paints, to show that painting goes on during a pause.
class PaintCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// The top-level window: button at (10, 10), board at (100, 10), painted area at (10, 50).
struct InputBench {
  QWidget window;
  QPushButton* button = new QPushButton(QStringLiteral("&Button"), &window);
  PressCounter* board = new PressCounter(&window);
  PaintCounter* painted = new PaintCounter(&window);
  int clicks = 0;

  InputBench() {
    window.setFixedSize(200, 100);
    button->setGeometry(10, 10, 80, 25);
    button->setAutoDefault(false);
    board->setGeometry(100, 10, 80, 60);
    painted->setGeometry(10, 50, 40, 40);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
  }

  QPoint Button_Centre() const { return button->geometry().center(); }
  QPoint Board_Centre() const { return board->geometry().center(); }
};
