// The program's own pictures, read from its resources by Qt's reader for the format each is
// stored in.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture in bytes, read as format ("bmp" or "png") with Qt's reader told that format and
// nothing else: no other reader is tried, so none of Qt's image plugins is loaded. A null image
// and the reason in fault when the bytes are not a whole picture of that format.
QImage Read_Picture(const QByteArray& bytes, const char* format, QString& fault);

// The picture at a resource path, its format named by the path's suffix. The program's pictures
// are part of it: one that is missing or damaged stops the program with a message naming it.
QImage Resource_Picture(const char* path);
// The same, for a picture whose bytes have already been taken from the resource at path.
QImage Resource_Picture(const char* path, const QByteArray& bytes);
