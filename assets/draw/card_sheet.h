// The card sheet: 13 faces in each suit's row and the back, drawn at a whole-number scale.
#pragma once

#include <QImage>

// The sheet at scale times its 994 x 384 pixels. Each card is drawn at the board's size times
// scale and spread onto its sheet cell, so that the program's nearest-neighbour shrink of a
// cell to the board, at the same scale, shows exactly the drawn pixels.
QImage Draw_Sheet(int scale);
