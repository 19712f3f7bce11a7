// The fuzzer's own reading of a settings number, through the C library's strtod.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The whole number a settings text stands for (blanks, sign, decimal digits with one period and
// an exponent, rounded half to even); 0 when the text begins with no number; nothing when the
// number is beyond 16 bits.
std::optional<std::int16_t> Ref_Number(const std::string& text);
