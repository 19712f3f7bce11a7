// Vector outlines of the four suit symbols, so every pip looks the same whatever fonts exist.
#pragma once

#include <QPainterPath>
#include <QRectF>

// Suits in the order of the card sheet's rows.
enum class Suit { Spade, Heart, Diamond, Club };

// The symbol of suit s filling box (drawn upright; rotate the painter for an upside-down pip).
QPainterPath Suit_Path(Suit s, const QRectF& box);

bool Is_Red(Suit s);
