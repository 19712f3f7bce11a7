// Places a dialog with its centre on the centre of its owner's window.
#include "window/dialogs/centre_on_owner.h"

#include <QRect>
#include <QWidget>

// QDialog centres by itself, but it allows for a frame like its owner's; these dialogs have none,
// which would put them a few pixels off centre.
void Centre_On_Owner(QWidget& dialog) {
  const QWidget* owner = dialog.parentWidget();
  if (owner == nullptr) return;
  QRect place(QPoint(0, 0), dialog.frameSize());
  place.moveCenter(owner->window()->frameGeometry().center());
  dialog.move(place.topLeft());
}
