// The program's modal questions and its one message: a plain message box without an icon.
#include "platform/question_box.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>

QuestionBox::QuestionBox(const QString& prompt, const QString& title, Buttons buttons,
                         QWidget* owner)
    : QMessageBox(owner), buttons_(buttons) {
  setIcon(QMessageBox::NoIcon);
  setWindowTitle(title);
  setTextFormat(Qt::PlainText);
  setText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  if (buttons == Buttons::YesNo) {
    setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    setDefaultButton(QMessageBox::Yes);
  } else {
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
  }
  for (QAbstractButton* button : this->buttons()) button->setIcon(QIcon());
  Keep_Text_Out_Of_Focus();
}

// Qt's desktop styles make the text selectable by the mouse, which gives it the focus on a
// click; a press made on the table just as the box opens under the pointer would then take the
// focus off Yes, and Tab, meant to reach No, would go back to Yes.
void QuestionBox::Keep_Text_Out_Of_Focus() { setTextInteractionFlags(Qt::NoTextInteraction); }

Answer QuestionBox::Answer_Given() const {
  if (buttons_ == Buttons::Ok) return Answer::Ok;
  // Anything but a click on Yes counts as No, including no clicked button at all.
  return clickedButton() == button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

void QuestionBox::reject() {
  if (buttons_ == Buttons::Ok) QMessageBox::reject();
}

void QuestionBox::keyPressEvent(QKeyEvent* event) {
  // Qt takes No as the escape button of a Yes/No box, so the base handler would click it on Esc
  // without passing through reject().
  if (buttons_ == Buttons::YesNo && event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void QuestionBox::closeEvent(QCloseEvent* event) {
  if (buttons_ == Buttons::YesNo) {
    // An ignored close event leaves the box open.
    event->ignore();
    return;
  }
  QMessageBox::closeEvent(event);
}

// A change of style gives the text the style's interaction again.
void QuestionBox::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  if (event->type() == QEvent::StyleChange) Keep_Text_Out_Of_Focus();
}

Answer Ask_Question(const QString& prompt, const QString& title, Buttons buttons, QWidget* owner) {
  QuestionBox box(prompt, title, buttons, owner);
  box.exec();
  return box.Answer_Given();
}
