// Rank text of a card index as a filled outline fitted into a box, for the sheets above 1x.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// The glyphs of text in DejaVu Sans Condensed Bold, set by their ink with a thin gap between
// them, scaled so that capitals fill the box's height and squeezed across if wider than the box,
// standing on its bottom and centred across it. A glyph that reaches below the line is pressed
// into the capitals' height, so nothing leaves the box.
QPainterPath Index_Text_Path(const QString& text, const QRectF& box);
