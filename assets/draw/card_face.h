// One card face: white ground, outline, two indexes and pips or a court figure.
#pragma once

#include <QPainter>

#include "draw/suit_shapes.h"

// Draws the face of rank 1..13 (ace..king) of suit s into the board-size cell (51 x 76 painter
// units) at the painter's origin. scale is how many pixels a unit has: at 1 the index is set
// pixel by pixel, above it from outlines.
void Draw_Face(QPainter& painter, Suit s, int rank, int scale);

// The white card with its black outline one unit wide, the four corner units left white.
void Draw_Card_Ground(QPainter& painter);

QColor Suit_Colour(Suit s);
