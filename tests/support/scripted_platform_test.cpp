// The scripted platform's draws: the script in order, then a fallback, or a stop at once.
#include "tests/support/scripted_platform.h"

#include <gtest/gtest.h>

#include "game/deal.h"
#include "game/module1.h"

namespace {

TEST(ScriptedPlatformDraws, GivesTheScriptInOrderThenStopsWithTheDrawsNumber) {
  Trace trace;
  ScriptedPlatform platform(trace);
  platform.fractions = {0.25, 0.5};
  EXPECT_EQ(platform.Random_Fraction(), 0.25);
  EXPECT_EQ(platform.Random_Fraction(), 0.5);
  try {
    platform.Random_Fraction();
    ADD_FAILURE() << "a draw past the script returned";
  } catch (const UnscriptedDraw& stop) {
    EXPECT_STREQ(stop.what(),
                 "unscripted random draw: draw 3 came after the script's last fraction");
  }
  EXPECT_EQ(trace, Trace({"draws 3"}));
}

TEST(ScriptedPlatformDraws, FallsBackToItsGeneratorOnceTheScriptHasRunOut) {
  Trace trace;
  ScriptedPlatform platform(trace);
  platform.fractions = {0.75};
  platform.fallback.emplace(5);
  EXPECT_EQ(platform.Random_Fraction(), 0.75);
  for (int i = 0; i < 100; ++i) {
    const double r = platform.Random_Fraction();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
  EXPECT_EQ(trace, Trace({"draws 101"}));
}

// A shuffle that drew once more than its script holds used to be handed 0 for ever, and a
// second position equal to the first was then redrawn without end.
TEST(ScriptedPlatformDraws, AShuffleShortOfDrawsStopsInsteadOfLooping) {
  Trace trace;
  ScriptedPlatform platform(trace);
  Module1 t;
  for (int n = 0; n < 999; ++n) {
    platform.fractions.push_back(ScriptedPlatform::Draw(1, 52));
    platform.fractions.push_back(ScriptedPlatform::Draw(2, 52));
  }
  EXPECT_THROW(Card_Setting(t, platform), UnscriptedDraw);
  EXPECT_EQ(trace, Trace({"draws 1999"}));
}

}  // namespace
