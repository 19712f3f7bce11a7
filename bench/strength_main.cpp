// Prints how strong each computer level is against model players, from whole games on all cores.
// Usage: bench_strength [--seed N] [--games N per pairing] [--threads N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "bench/strength_table.h"

namespace {

// Enough games that every interval of the table is narrower than half a point either side.
constexpr long Default_Games = 50000;

[[noreturn]] void Usage() {
  std::fprintf(stderr, "usage: bench_strength [--seed N] [--games N] [--threads N]\n");
  std::exit(2);
}

std::uint64_t Number(const char* text) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') Usage();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = std::random_device{}();
  seed = seed << 32 | std::random_device{}();
  long games = Default_Games;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    if (i + 1 == argc) Usage();
    const std::uint64_t n = Number(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) {
      seed = n;
    } else if (std::strcmp(argv[i], "--games") == 0 && n > 0 && n % 2 == 0) {
      games = static_cast<long>(n);
    } else if (std::strcmp(argv[i], "--threads") == 0 && n > 0) {
      threads = static_cast<unsigned>(n);
    } else {
      Usage();
    }
    ++i;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<StrengthRow> rows = Run_Strength(seed, games, threads);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  long pauses = 0;
  for (const StrengthRow& row : rows) pauses += row.tally.pauses;
  std::printf("%s\n", Strength_Markdown(rows).c_str());
  std::printf(
      "%ld games per pairing, half of them opened by each side; widest interval ±%.2f points.\n"
      "%ld pauses of one second counted, none slept; %.1f s on %u threads.\n"
      "seed %llu (bench/strength --seed %llu gives this table again)\n",
      games, Widest_Half_Interval(rows), pauses, seconds, threads,
      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  return 0;
}
