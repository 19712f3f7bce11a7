// The labels of the program's windows: a plain text at its place, in its font, alignment and
// colours.
#include "window/look/label_factory.h"

#include <QLabel>
#include <QPalette>

// Builds each label in the QString overload; the UTF-8 one only converts its text and forwards.
// The parent owns the returned label.
QLabel* Make_Label(QWidget* parent, const char* name, const char* text, QRect place,
                   const LabelLook& look) {
  return Make_Label(parent, name, QString::fromUtf8(text), place, look);
}

QLabel* Make_Label(QWidget* parent, const char* name, const QString& text, QRect place,
                   const LabelLook& look) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  // QLabel's default format guesses, so a text such as "<b>7</b>" would lose its tags and turn
  // bold.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(look.alignment);
  label->setFont(look.font);
  if (look.text || look.ground) {
    QPalette palette = label->palette();
    if (look.text) palette.setColor(QPalette::WindowText, *look.text);
    if (look.ground) palette.setColor(QPalette::Window, *look.ground);
    label->setPalette(palette);
  }
  // A QLabel does not paint its Window colour by itself; without this fill, look.ground would stay
  // unseen.
  label->setAutoFillBackground(look.ground.has_value());
  if (look.frame) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
  }
  label->setGeometry(place);
  return label;
}
