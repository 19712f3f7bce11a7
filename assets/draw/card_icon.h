// The program icon: a face card over a card back, on a transparent ground.
#pragma once

#include <QImage>

// A size x size picture of the icon, ARGB; the caller maps it onto the palette. 16 is set pixel
// by pixel, other sizes below 128 follow the 32-pixel drawing and 128 and up the 128-pixel one,
// each drawn at that size rather than scaled from a smaller picture.
QImage Draw_Icon(int size);
