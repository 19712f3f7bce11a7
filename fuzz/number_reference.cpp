// The fuzzer's own reading of a settings number, through the C library's strtod.
#include "fuzz/number_reference.h"

#include <cmath>
#include <cstdlib>

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int16_t> Ref_Number(const std::string& text) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos) return 0;
  std::size_t first = at;
  if (text[first] == '+' || text[first] == '-') ++first;
  // strtod would also take other blanks, hexadecimal, "inf" and "nan"; a settings number starts
  // with a digit or a period followed by one.
  const bool digit_first = first < text.size() && Digit(text[first]);
  const bool point_first = first + 1 < text.size() && text[first] == '.' && Digit(text[first + 1]);
  if (!digit_first && !point_first) return 0;
  if (text[first] == '0' && first + 1 < text.size() &&
      (text[first + 1] == 'x' || text[first + 1] == 'X')) {
    return 0;
  }
  // The fuzzer never calls setlocale, so strtod reads the period as the decimal point.
  const double value = std::strtod(text.c_str() + at, nullptr);
  const double whole = std::nearbyint(value);
  if (!(whole >= INT16_MIN && whole <= INT16_MAX)) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}
