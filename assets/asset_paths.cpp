// Resource paths of the compiled-in pictures (qt_add_resources in assets/CMakeLists.txt).
#include "assets/asset_paths.h"

namespace Asset_Paths {
const char* const Card_Sheet = ":/assets/cards.bmp";
const char* const Icon16 = ":/assets/icon16.png";
const char* const Icon32 = ":/assets/icon32.png";
const char* const Icon64 = ":/assets/icon64.png";
const std::array<Scaled_Sheet, 3> Card_Sheets = {
    {{1, Card_Sheet}, {2, ":/assets/cards@2x.bmp"}, {3, ":/assets/cards@3x.bmp"}}};
}  // namespace Asset_Paths
