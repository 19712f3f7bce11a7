// The program's own pictures read straight from its resources, so that building the table window
// loads none of Qt's image plugins (GIF, ICO, JPEG): Qt tries every plugin before its built-in
// readers, and these pictures need none of them.
#pragma once

#include <QByteArray>
#include <QImage>

// An uncompressed 8-bit Windows bitmap, as 32-bit RGB; a null image for any other file.
QImage Decode_Bitmap_8(const QByteArray& file);
// A non-interlaced 8-bit palette PNG, transparent entries included, as ARGB32; a null image for
// any other file, and for one with chunks that would change its colours (gamma, colour space).
QImage Decode_Png_Palette(const QByteArray& file);

// The picture at a resource path: decoded here when it is of one of the two kinds above, else by
// Qt's image readers; a null image when there is no such resource.
QImage Read_Own_Picture(const char* path);
