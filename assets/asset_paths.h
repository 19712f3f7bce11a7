// Resource paths of the compiled-in pictures.
#pragma once

namespace Asset_Paths {
extern const char* const Card_Sheet;
extern const char* const Icon16;
extern const char* const Icon32;
}  // namespace Asset_Paths
