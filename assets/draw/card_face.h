// One card face of the sheet: white ground, outline, two indexes and pips or a court figure.
#pragma once

#include <QPainter>

#include "draw/suit_shapes.h"

// Draws the face of rank 1..13 (ace..king) of suit s into the 71 x 96 cell at the painter's origin.
void Draw_Face(QPainter& painter, Suit s, int rank);

// The white card with its black outline, the four corner pixels left white.
void Draw_Card_Ground(QPainter& painter);

QColor Suit_Colour(Suit s);
