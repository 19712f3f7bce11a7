// The program's modal questions and its one message: a plain message box without an icon.
#include "platform/question_box.h"

#include <QMessageBox>

void Fill_Question_Box(QMessageBox& box, const QString& prompt, const QString& title,
                       Buttons buttons) {
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  if (buttons == Buttons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
  }
}

Answer Ask_Question(const QString& prompt, const QString& title, Buttons buttons, QWidget* owner) {
  QMessageBox box(owner);
  Fill_Question_Box(box, prompt, title, buttons);
  const int result = box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
