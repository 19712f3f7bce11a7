// The program's modal questions and its one message: a plain message box without an icon.
#pragma once

#include <QString>

#include "platform/platform.h"

class QMessageBox;
class QWidget;

// Builds the box: no icon, the title and the prompt (a "\r\n" line break shown as one), and
// either Yes and No with Yes the default button, or a single OK.
void Fill_Question_Box(QMessageBox& box, const QString& prompt, const QString& title,
                       Buttons buttons);

// Shows the box modally over owner and returns the answer. A box closed without a button
// answers No, or OK when OK is its only button.
Answer Ask_Question(const QString& prompt, const QString& title, Buttons buttons, QWidget* owner);
