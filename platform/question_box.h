// The program's modal questions and its one message: a plain message box without an icon.
#pragma once

#include <QMessageBox>
#include <QString>

#include "platform/platform.h"

class QCloseEvent;
class QKeyEvent;
class QWidget;

// No icon, the title and the prompt (a "\r\n" line break shown as one), and either Yes and No
// with Yes the default button, or a single OK; the buttons are plain, without the style's
// glyphs. As on Windows, a yes/no question has no way out but its two buttons: Esc and a
// close request do nothing there. The message with OK alone closes on either, as OK does.
// Only the buttons take the keyboard focus, as there: a click on the text leaves it on the
// button that had it, so Tab from Yes always reaches No.
class QuestionBox : public QMessageBox {
 public:
  QuestionBox(const QString& prompt, const QString& title, Buttons buttons, QWidget* owner);

  // The answer of the button that closed the box.
  Answer Answer_Given() const;

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Keep_Text_Out_Of_Focus();

  Buttons buttons_;
};

// Shows the box modally over owner and returns the answer.
Answer Ask_Question(const QString& prompt, const QString& title, Buttons buttons, QWidget* owner);
