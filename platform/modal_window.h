// Whether a modal window stands between the user and a widget.
#pragma once

class QWidget;

// True while a modal window is open and widget does not lie in it: Qt then hands the widget no
// input from the window system, and input that reaches it another way (kept input replayed
// later, a press made through assistive technology) must be refused by the same rule.
bool Below_Modal_Window(const QWidget& widget);
