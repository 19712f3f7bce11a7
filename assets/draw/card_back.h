// The card back: a black outline, a narrow white margin and a red lattice within.
#pragma once

#include <QPainter>
#include <QRect>

// Draws a back filling r; margin is the white band inside the outline, in pixels.
void Draw_Back(QPainter& painter, const QRect& r, int margin, qreal lattice_step);
