// The push buttons of the program's windows: no default button, access keys that click at once.
#include "window/look/push_button.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QSignalBlocker>

#include "platform/modal_window.h"

AccessKeyButton::AccessKeyButton(QWidget* parent) : QPushButton(parent) {
  // A mouse or key press is taken by Qt's own rule, so this holds for it; a screen reader's
  // press reaches the button whatever stands in its way, and this is where it is judged.
  connect(this, &QAbstractButton::pressed, this,
          [this] { press_taken_ = Widget_Takes_Presses(*this); });
}

bool AccessKeyButton::event(QEvent* event) {
  if (event->type() == QEvent::Timer && !(press_taken_ && Widget_Takes_Presses(*this))) {
    // Qt ends its animation on this tick; with the signals held back it clicks nothing.
    const QSignalBlocker no_click(this);
    return QPushButton::event(event);
  }
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    return QPushButton::event(event);
  }
  // An access key held back during a pause may arrive once the button is disabled; click()
  // does nothing on a disabled button, so it is refused there too.
  click();
  return true;
}

QPushButton* Make_Push_Button(QWidget* parent, const char* name, const char* caption, QRect place) {
  return Make_Push_Button(parent, name, QString::fromUtf8(caption), place);
}

QPushButton* Make_Push_Button(QWidget* parent, const char* name, const QString& caption,
                              QRect place) {
  auto* button = new AccessKeyButton(parent);
  Set_Button_Caption(*button, caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// The caption as the button shows it, less a mark that only names the access key: "ゲーム開始(S)"
// would be read out with its "(S)".
QString Spoken_Caption(const QString& caption) {
  static const QRegularExpression mark(QStringLiteral("\\(&[^&]\\)"));
  const QString unmarked = QString(caption).remove(mark);
  QString spoken;
  for (qsizetype i = 0; i < unmarked.size(); ++i) {
    // A lone "&" marks the next letter and is not shown; "&&" shows one "&".
    if (unmarked[i] == u'&' && i + 1 < unmarked.size()) ++i;
    spoken += unmarked[i];
  }
  return spoken;
}

void Set_Button_Caption(QAbstractButton& button, const QString& caption) {
  button.setText(caption);
  button.setAccessibleName(Spoken_Caption(caption));
}
