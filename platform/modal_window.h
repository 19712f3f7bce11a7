// Whether a modal window stands between the user and a widget.
#pragma once

class QWidget;

// True while a modal window is open and widget does not lie in it: Qt then hands the widget no
// input from the window system, and input that reaches it another way (kept input replayed
// later, a press made through assistive technology) must be refused by the same rule.
bool Below_Modal_Window(const QWidget& widget);

// Whether a press on widget is taken now: it is enabled and no modal window of another window
// is open. Qt holds the window system's presses to this itself; the board's press entry and the
// program's push buttons hold every other press to it when the press is made.
bool Widget_Takes_Presses(const QWidget& widget);
