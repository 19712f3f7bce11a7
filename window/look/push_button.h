// The push buttons of the program's windows: no default button, access keys that click at once.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

class QAbstractButton;

// Qt's own access key presses the button and clicks it 100 ms later, without looking again at
// whether the button is still enabled: by then a handler may have disabled it or opened a modal
// dialog, and the late click would run a handler that the table no longer allows. An access key
// here clicks at once.
//
// A screen reader's press takes the same late click (Qt's accessible press animates the button),
// and Qt's bridge hands it over whatever window is modal. Such a press is therefore taken or
// refused when it is made, by the rule the board's presses follow: refused while the button is
// disabled or a modal window of another window is open, as a mouse click would be there. A
// refused press clicks nothing at the end of its animation, though the question that stood in
// its way has gone by then; a press taken is still refused there if the button no longer takes
// presses (disabled meanwhile, or a modal window opened). Either way the button comes up again.
class AccessKeyButton : public QPushButton {
 public:
  explicit AccessKeyButton(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;

 private:
  // Whether the press that began the running animation was taken when it was made. Qt tells
  // that moment only by the button's pressed signal; a second press made during the animation
  // prolongs it without one, and the first press's fate stands.
  bool press_taken_ = true;
};

// A button named name with the caption at place; neither default nor auto-default, so Return
// clicks nothing (a dialog makes its buttons auto-default unless told not to).
QPushButton* Make_Push_Button(QWidget* parent, const char* name, const char* caption, QRect place);
// The same with the caption as Qt holds it (a translation).
QPushButton* Make_Push_Button(QWidget* parent, const char* name, const QString& caption,
                              QRect place);

// A caption as spoken: without the access-key mark "(&S)", or the "&" before a key letter.
QString Spoken_Caption(const QString& caption);
// A button's caption and its accessible name, which leaves out the access-key mark; Qt tells
// the key itself as the button's shortcut ("Alt+S").
void Set_Button_Caption(QAbstractButton& button, const QString& caption);
