// Resource paths of the compiled-in pictures.
#pragma once

#include <array>

namespace Asset_Paths {
extern const char* const Card_Sheet;
extern const char* const Icon16;
extern const char* const Icon32;
// The 32-pixel icon drawn with twice the pixels, for scaled screens.
extern const char* const Icon64;

// The card sheet drawn again with more pixels for scaled screens: the same cards, scale times
// the sheet's 994 x 384 pixels. The first is Card_Sheet itself.
struct Scaled_Sheet {
  int scale;
  const char* path;
};
extern const std::array<Scaled_Sheet, 3> Card_Sheets;
}  // namespace Asset_Paths
