// The 256-colour palette of the pictures and the mapping of a drawing onto it.
#pragma once

#include <QImage>
#include <QList>

// Key colours of the pictures; antialiased edges fall on the blends between them.
namespace Ink {
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffcc0000;
constexpr QRgb Gold = 0xffe8b820;
constexpr QRgb Blue = 0xff2040b0;
constexpr QRgb Skin = 0xfffcd8b0;
}  // namespace Ink

// Entry 0 is fully transparent (used by the icons), then the key colours and their blends.
QList<QRgb> Picture_Palette();

// Each pixel becomes the nearest palette entry; pixels less than half opaque become entry 0.
QImage To_Indexed(const QImage& picture, const QList<QRgb>& palette);
