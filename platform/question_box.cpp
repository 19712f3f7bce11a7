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
  // Only CR LF pairs change, in a copy of the prompt: "a\r\nb" becomes "a\nb", while a lone CR
  // stays.
  setText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  if (buttons == Buttons::YesNo) {
    setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    setDefaultButton(QMessageBox::Yes);
  } else {
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
  }
  // The constructor's parameter hides the inherited buttons(), hence this->; the loop must follow
  // setStandardButtons, which creates the buttons.
  for (QAbstractButton* button : this->buttons()) button->setIcon(QIcon());
}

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

Answer Ask_Question(const QString& prompt, const QString& title, Buttons buttons, QWidget* owner) {
  QuestionBox box(prompt, title, buttons, owner);
  box.exec();
  return box.Answer_Given();
}
