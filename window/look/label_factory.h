// The labels of the program's windows: a plain text at its place, in its font, alignment and
// colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

struct LabelLook {
  QFont font;
  Qt::Alignment alignment;
  std::optional<QColor> text = std::nullopt;    // the window's text colour when none
  std::optional<QColor> ground = std::nullopt;  // a transparent ground when none
  bool frame = false;                           // a single-line frame around the label
};

// A label named name showing text (UTF-8) as plain text at place, never as rich text.
QLabel* Make_Label(QWidget* parent, const char* name, const char* text, QRect place,
                   const LabelLook& look);
// The same with the text as Qt holds it (a translation).
QLabel* Make_Label(QWidget* parent, const char* name, const QString& text, QRect place,
                   const LabelLook& look);
