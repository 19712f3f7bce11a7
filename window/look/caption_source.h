// A control's caption as it was given, before translation: the text the rules set and read back.
#pragma once

#include <QString>

class QWidget;

// control shows a translation of source (or source itself, in Japanese); the rules' own text is
// kept beside it.
void Set_Caption_Source(QWidget& control, const QString& source);

// The text control's caption was given in (a text of game/prompts.h for the prompt and the start
// button), whatever language it shows: what a comparison with a text of the rules must read.
// The caption shown when none was given.
QString Caption_Source(const QWidget& control);
