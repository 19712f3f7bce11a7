// A model of a person playing the computer: remembers each card seen with a fixed chance and
// plays what it remembers sensibly; it knows only what the table shows.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <utility>

#include "bench/table_sight.h"
#include "game/board_geometry.h"

class ModelPlayer : public SightWatcher {
 public:
  // Memory_Percent 0 remembers nothing and turns face-down cards at random; 100 remembers all.
  ModelPlayer(int Memory_Percent, std::uint64_t seed);

  void Face_Shown(int x, int y, int rank) override;
  void Board_Dealt() override { known_.fill(0); }

  // The cell to press now, going by the prompt: a known pair first; after a first card its
  // remembered partner; otherwise a card never seen, or any face-down card when all are known.
  // After a miss, when the prompt asks only for a click, any cell does.
  std::pair<int, int> Next_Press(const TableSight& sight);

 private:
  using Cell = std::pair<int, int>;
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(Cell_Index(x, y)); }
  int Known(int x, int y) const { return known_[Index(x, y)]; }

  Cell First_Card(const TableSight& sight);
  Cell Second_Card(const TableSight& sight);
  // A face-down cell not remembered, at random; failing that any face-down cell.
  Cell Fresh_Card(const TableSight& sight);

  int memory_percent_;
  std::mt19937_64 random_;
  // The rank remembered at each cell; 0 nothing. Only cells showing a back are looked at.
  std::array<int, Cell_Count> known_{};
};
