// Reading a whole number from a text of the settings file, independent of the locale.
#include "game/settings_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of text from pos on that is digits [. digits] [e|E [sign] digits].
std::string Unsigned_Number(std::string_view text, std::size_t pos) {
  std::string out;
  bool point = false;
  bool digits = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (Is_Digit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    out += c;
  }
  if (!digits) return {};
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t e = pos + 1;
    std::string exponent = "e";
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) exponent += text[e++];
    const std::size_t first = e;
    while (e < text.size() && Is_Digit(text[e])) exponent += text[e++];
    if (e > first) out += exponent;
  }
  return out;
}

}  // namespace

std::optional<std::int16_t> Settings_Number(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const std::string number = Unsigned_Number(text, pos);
  if (number.empty()) return 0;

  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (negative) value = -value;
  // The default rounding mode sends an exact half to the even neighbour.
  const double whole = std::nearbyint(value);
  if (!(whole >= INT16_MIN && whole <= INT16_MAX)) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}
