// Places a dialog with its centre on the centre of its owner's window.
#pragma once

class QWidget;

// Does nothing for a dialog without an owner: the window system then places it.
void Centre_On_Owner(QWidget& dialog);
