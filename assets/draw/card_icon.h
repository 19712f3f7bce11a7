// The program icon: a face card over a card back, on a transparent ground.
#pragma once

#include <QImage>

// A size x size picture (16 or 32), ARGB; the caller maps it onto the palette.
QImage Draw_Icon(int size);
