// The table of strength: every computer level against every model player, on all cores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/strength_games.h"

struct ModelKind {
  int Memory_Percent;
  const char* name;
};

// The model players of the table, from no memory to perfect memory.
const std::vector<ModelKind>& Model_Kinds();

struct StrengthRow {
  Pairing pairing;
  Tally tally;
};

// Games per pairing, an even number so that each side opens half of them, are played in blocks
// of block_games (even too), each from its own seed drawn from the run's: the table depends on
// the seed alone, not on the threads or the order they finish in.
constexpr long Block_Games = 500;

// One row per level 1..5 and model player, in that order.
std::vector<StrengthRow> Run_Strength(std::uint64_t seed, long games_per_pairing, unsigned threads,
                                      long block_games = Block_Games);

// The 95 % Wilson score interval of k successes in n, in per cent.
struct Interval {
  double low;
  double high;
};
Interval Wilson_Interval(long k, long n);

// The widest half-interval of any figure in the table, in per cent points.
double Widest_Half_Interval(const std::vector<StrengthRow>& rows);

std::string Strength_Markdown(const std::vector<StrengthRow>& rows);
