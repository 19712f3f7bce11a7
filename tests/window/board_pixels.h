// Pixel helpers for the board tests: blocks, colour checks and a reference shrink.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Black = 0xff000000;

// The block r of image as RGB32, for comparing with ==.
QImage Block(const QImage& image, QRect r);

// Whether every pixel of block r is colour.
bool All_Of(const QImage& image, QRect r, QRgb colour);

// How many pixels of block r are colour.
int Count_Of(const QImage& image, QRect r, QRgb colour);

// Block from of image shrunk to size by sampling each target pixel's centre; a centre that falls
// exactly on a source pixel boundary takes the upper-left pixel.
QImage Nearest_Shrink(const QImage& image, QRect from, QSize size);

// The card sheet as the program holds it, read straight from the resource.
QImage Sheet_Rgb32();

// What the screen shows of widget w now (from its window's backing store).
QImage On_Screen(QWidget& w);
