// The court figures of the jack, queen and king: a bust in a frame, mirrored as on real cards.
#pragma once

#include <QPainter>

#include "draw/suit_shapes.h"

// Draws the figure of rank 11, 12 or 13 into the court frame of the cell at the painter's origin.
void Draw_Court(QPainter& painter, Suit s, int rank);
