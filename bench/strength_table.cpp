// The table of strength: blocks of games spread over threads, summed, and printed in Markdown.
#include "bench/strength_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <random>
#include <thread>

const std::vector<ModelKind>& Model_Kinds() {
  // Built once and kept for the whole run, so callers may hold the reference and compare iterators
  // from separate calls.
  static const std::vector<ModelKind> kinds = {{0, "no memory"},
                                               {25, "remembers 25 %"},
                                               {50, "remembers 50 %"},
                                               {75, "remembers 75 %"},
                                               {100, "perfect memory"}};
  return kinds;
}

namespace {

constexpr int Levels = 5;

// One unit of work for a thread. It names its row by index, since the vector of rows still grows
// while blocks are being made.
struct Block {
  std::size_t row;
  long games;
  std::uint64_t seed;
};

// Mixes both halves of the run's seed with the row and block numbers, so a block's seed follows
// from its place in the table and not from the thread that plays it.
std::uint64_t Block_Seed(std::uint64_t seed, std::size_t row, long block) {
  std::seed_seq mix{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(block)};
  std::array<std::uint32_t, 2> out{};
  mix.generate(out.begin(), out.end());
  return static_cast<std::uint64_t>(out[0]) << 32 | out[1];
}

// Needs n above zero, as it divides by it.
std::string Percent(long k, long n) {
  const Interval ci = Wilson_Interval(k, n);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f (%.1f–%.1f)",
                100.0 * static_cast<double>(k) / static_cast<double>(n), ci.low, ci.high);
  return text;
}

}  // namespace

// Lists all the blocks first, lets the threads take them from a shared counter, then joins the
// threads and adds up the results. block_games must be above zero or the list would never end.
std::vector<StrengthRow> Run_Strength(std::uint64_t seed, long games_per_pairing, unsigned threads,
                                      long block_games) {
  std::vector<StrengthRow> rows;
  std::vector<Block> blocks;
  for (int level = 1; level <= Levels; ++level) {
    for (const ModelKind& kind : Model_Kinds()) {
      const std::size_t row = rows.size();
      rows.push_back({{level, kind.Memory_Percent}, {}});
      // The last block takes what is left: 1200 games in blocks of 500 give 500, 500 and 200.
      for (long done = 0, b = 0; done < games_per_pairing; done += block_games, ++b) {
        blocks.push_back(
            {row, std::min(block_games, games_per_pairing - done), Block_Seed(seed, row, b)});
      }
    }
  }
  // Sized before any thread starts. The counter hands out each index once, so every thread writes
  // to slots of its own and needs no lock.
  std::vector<Tally> results(blocks.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto work = [&] {
    try {
      for (std::size_t i; (i = next++) < blocks.size();) {
        results[i] = Play_Games(rows[blocks[i].row].pairing, blocks[i].seed, blocks[i].games);
      }
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is kept for the
      // caller. Moving the counter to the end stops the other threads after their current block.
      const std::lock_guard hold(failure_lock);
      failure = std::current_exception();
      next = blocks.size();
    }
  };
  // Declared after all that the threads share, so that if starting a thread throws, those already
  // running are joined before that state goes.
  std::vector<std::jthread> pool;
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) pool.emplace_back(work);
  // Destroying a jthread joins it; only after this may failure and results be read without the
  // lock.
  pool.clear();
  if (failure) std::rethrow_exception(failure);
  // Summed in block order, so the figures do not depend on which thread played what.
  for (std::size_t i = 0; i < blocks.size(); ++i) rows[blocks[i].row].tally += results[i];
  return rows;
}

// For 50 in 100 this gives about 40.4 to 59.6, and for 0 in 100 about 0 to 3.7, where a plain
// normal interval would have no width. Without games it is the whole range.
Interval Wilson_Interval(long k, long n) {
  if (n <= 0) return {0, 100};
  constexpr double z = 1.959963984540054;  // the 97.5th percentile of the normal distribution
  const double nn = static_cast<double>(n);
  const double p = static_cast<double>(k) / nn;
  const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
  const double half = z / (1 + z * z / nn) * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn));
  // Rounding can carry an end just past 0 or 1 when k is 0 or n.
  return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

// Takes half the width, since a Wilson interval is not centred on k/n itself.
double Widest_Half_Interval(const std::vector<StrengthRow>& rows) {
  double widest = 0;
  for (const StrengthRow& row : rows) {
    for (long k : {row.tally.wins, row.tally.draws, row.tally.losses}) {
      const Interval ci = Wilson_Interval(k, row.tally.games);
      widest = std::max(widest, (ci.high - ci.low) / 2);
    }
  }
  return widest;
}

std::string Strength_Markdown(const std::vector<StrengthRow>& rows) {
  std::string out =
      "| Computer | Player | Player wins, % (95 % CI) | Draws, % (95 % CI) |"
      " Player loses, % (95 % CI) | Mean pairs of the player |\n"
      "|---|---|---:|---:|---:|---:|\n";
  for (const StrengthRow& row : rows) {
    const Tally& t = row.tally;
    const auto kind = std::find_if(Model_Kinds().begin(), Model_Kinds().end(), [&](auto& k) {
      return k.Memory_Percent == row.pairing.Memory_Percent;
    });
    char line[512];
    // The strings from Percent live until the call ends, so their c_str() pointers hold. A player
    // whose percentage is not among the model kinds is shown as "?".
    std::snprintf(line, sizeof line, "| level %d (%d %%) | %s | %s | %s | %s | %.2f |\n",
                  row.pairing.Com_Level, Level_Memory_Rate(row.pairing.Com_Level),
                  kind == Model_Kinds().end() ? "?" : kind->name, Percent(t.wins, t.games).c_str(),
                  Percent(t.draws, t.games).c_str(), Percent(t.losses, t.games).c_str(),
                  static_cast<double>(t.player_pairs) / static_cast<double>(t.games));
    out += line;
  }
  return out;
}
