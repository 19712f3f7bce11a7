// The colours of the program's windows, each defined once; a window names the ones it uses.
#pragma once

#include <QColor>
#include <QRgb>

// The table colour: the pure green ground of the board, the pile strips and a bare cell.
constexpr QRgb Table_Colour = qRgb(0, 255, 0);

inline const QColor Pale_Yellow(255, 255, 192);  // the table window; the About panel's edge
inline const QColor Pale_Cyan(192, 255, 255);    // the settings dialog; the About panel
inline const QColor Light_Grey(224, 224, 224);   // the prompt line
inline const QColor Pure_Red(255, 0, 0);
inline const QColor Pure_Blue(0, 0, 255);
inline const QColor Pure_Yellow(255, 255, 0);
inline const QColor Black(0, 0, 0);
