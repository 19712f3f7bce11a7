// The table colour: the pure green ground of the board, the pile strips and a bare cell.
#pragma once

#include <QRgb>

constexpr QRgb Table_Colour = qRgb(0, 255, 0);
