// The card back: a black outline, a narrow white margin and a red lattice within.
#pragma once

#include <QPainter>
#include <QRect>

// Draws a back filling r (in painter units); margin is the white band inside the outline and
// lattice_step the distance between the lattice's lines, 0 for a plain red field.
void Draw_Back(QPainter& painter, const QRect& r, int margin, qreal lattice_step);
