// Reading whole numbers from settings texts.
#include <gtest/gtest.h>

#include "game/settings_number.h"

namespace {

// Checks how a settings text becomes a 16-bit whole number. One parameterised test compares the
// result of Settings_Number with each row, and the suites split the rows by rule. Text without a
// leading number gives 0, while a number outside the 16-bit range gives no value at all, so
// callers can tell the two apart.
struct Reading {
  const char* text;
  std::optional<std::int16_t> number;
};

// The quotes keep blank and empty texts visible in a failure message.
void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.text << '"'; }

class SettingsNumber : public ::testing::TestWithParam<Reading> {};

TEST_P(SettingsNumber, Reads) {
  EXPECT_EQ(Settings_Number(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

// Reading stops at the first character that no longer fits, and the fraction is rounded: 25e-1 is
// 2.5 and gives 2. An exponent without digits is dropped, so 1e+ gives 1.
INSTANTIATE_TEST_SUITE_P(Decimal, SettingsNumber,
                         ::testing::Values(Reading{"3", 3}, Reading{"  5", 5}, Reading{"\t1", 1},
                                           Reading{"+2", 2}, Reading{"-1", -1}, Reading{"4abc", 4},
                                           Reading{"3 7", 3}, Reading{"1.9", 2}, Reading{".5", 0},
                                           Reading{"5.", 5}, Reading{"1e1", 10}, Reading{"2E0", 2},
                                           Reading{"1e", 1}, Reading{"1e+", 1}, Reading{"25e-1", 2},
                                           Reading{"1.2.3", 1}, Reading{"32767", 32767},
                                           Reading{"-32768", -32768}));

INSTANTIATE_TEST_SUITE_P(HalvesToEven, SettingsNumber,
                         ::testing::Values(Reading{"2.5", 2}, Reading{"3.5", 4}, Reading{"0.5", 0},
                                           Reading{"-2.5", -2}, Reading{"2.5000001", 3}));

INSTANTIATE_TEST_SUITE_P(NoNumber, SettingsNumber,
                         ::testing::Values(Reading{"", 0}, Reading{"abc", 0}, Reading{" ", 0},
                                           Reading{"-", 0}, Reading{".", 0}, Reading{"e5", 0},
                                           Reading{"１", 0}, Reading{"&H3", 0}));

INSTANTIATE_TEST_SUITE_P(Beyond16Bits, SettingsNumber,
                         ::testing::Values(Reading{"99999", std::nullopt},
                                           Reading{"32768", std::nullopt},
                                           Reading{"-32769", std::nullopt},
                                           Reading{"1e400", std::nullopt}));

}  // namespace
