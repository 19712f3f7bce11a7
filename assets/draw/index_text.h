// Rank text of a card index as a filled outline fitted into a box.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// The glyphs of text, set by their ink with one pixel between them, scaled so capitals fill
// the box's height (squeezed across if the text is wider than the box), standing on its bottom.
QPainterPath Index_Text_Path(const QString& text, const QRectF& box);
