// Reading a whole number from a text of the settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The decimal number at the start of text (leading blanks, sign, digits with one period,
// exponent), rounded half to even. A text that begins with no number reads as 0; a number
// beyond 16 bits gives no value.
std::optional<std::int16_t> Settings_Number(std::string_view text);
