// Writes a Windows icon file holding several 256-colour images.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An ICO container of 8-bit palette bitmaps (with AND masks from palette entries of alpha 0).
// Each image must be Format_Indexed8, at most 256 x 256.
QByteArray Ico_File(const QList<QImage>& images);
