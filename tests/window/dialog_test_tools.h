// Small helpers the dialog tests share: finding a control by name, typing, reading pixels.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <ostream>
#include <stdexcept>
#include <string>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

// The child control called name; a missing control fails the test through the exception.
template <typename Control>
Control& Child(const QWidget& parent, const char* name) {
  Control* control = parent.findChild<Control*>(QString::fromUtf8(name));
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

// Types text one character at a time as key presses carrying that character, as a keyboard or
// an input method delivers it (QTest::keyClicks only handles Latin-1).
inline void Type_Text(QWidget& target, const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString one = text.mid(i, units);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
    QApplication::sendEvent(&target, &release);
    i += units;
  }
}

inline QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The widget as it is drawn, one image pixel per widget pixel.
inline QImage Drawn(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
