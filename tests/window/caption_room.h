// The room a button gives its caption, for the checks that every caption is clear of its box.
#pragma once

#include <QAbstractButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

// The width a button gives its caption: the style's contents, as far as the parent shows it.
inline double Button_Room(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  const QRect contents = button.style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
  const int shown_right =
      std::min(contents.right(), button.parentWidget()->width() - button.x() - 1);
  return shown_right - contents.left() + 1;
}
