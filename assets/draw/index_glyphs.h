// The index of a face drawn pixel by pixel for the board's own size (1x), where a drawn outline
// would blur into grey at six pixels across.
#pragma once

#include <QPainter>
#include <QRect>

#include "draw/suit_shapes.h"

// Sets the rank glyph of rank 1..13 (A, 2..10, J, Q, K) into box, one painter unit a pixel.
void Draw_Rank_Glyph(QPainter& painter, int rank, const QRect& box, const QColor& colour);

// Sets the small suit symbol of the index into box.
void Draw_Suit_Glyph(QPainter& painter, Suit s, const QRect& box, const QColor& colour);
