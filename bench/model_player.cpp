// A model player: a memory with a fixed chance per card seen, used as a sensible person would.
#include "bench/model_player.h"

#include <cstdlib>

#include "game/prompts.h"

ModelPlayer::ModelPlayer(int Memory_Percent, std::uint64_t seed)
    : memory_percent_(Memory_Percent), random_(seed) {}

void ModelPlayer::Face_Shown(int x, int y, int rank) {
  // Like the computer, a card seen again gets a fresh chance, and what is remembered stays.
  if (static_cast<int>(random_() % 100) < memory_percent_) known_[Index(x, y)] = rank;
}

std::pair<int, int> ModelPlayer::Next_Press(const TableSight& sight) {
  const std::string& prompt = sight.Caption(Element::Lbl_Msg);
  if (prompt == Prompt_First_Card) return First_Card(sight);
  if (prompt == Prompt_Second_Card) return Second_Card(sight);
  return {1, 1};
}

ModelPlayer::Cell ModelPlayer::First_Card(const TableSight& sight) {
  // A known pair: the earliest cell in reading order whose rank is remembered once more.
  std::array<Cell, 14> seen{};
  for (int y = 1; y <= Board_Rows; ++y) {
    for (int x = 1; x <= Board_Columns; ++x) {
      const int rank = Known(x, y);
      if (rank == 0 || sight.Cell(x, y) != TableSight::Back) continue;
      if (seen[static_cast<std::size_t>(rank)].first != 0) {
        return seen[static_cast<std::size_t>(rank)];
      }
      seen[static_cast<std::size_t>(rank)] = {x, y};
    }
  }
  return Fresh_Card(sight);
}

ModelPlayer::Cell ModelPlayer::Second_Card(const TableSight& sight) {
  Cell first{0, 0};
  for (int y = 1; y <= Board_Rows && first.first == 0; ++y) {
    for (int x = 1; x <= Board_Columns; ++x) {
      if (sight.Cell(x, y) > 0) {
        first = {x, y};
        break;
      }
    }
  }
  if (first.first == 0) std::abort();  // the prompt asks for a second card: one is face up
  const int rank = sight.Cell(first.first, first.second);
  for (int y = 1; y <= Board_Rows; ++y) {
    for (int x = 1; x <= Board_Columns; ++x) {
      if (Known(x, y) == rank && sight.Cell(x, y) == TableSight::Back) return {x, y};
    }
  }
  return Fresh_Card(sight);
}

ModelPlayer::Cell ModelPlayer::Fresh_Card(const TableSight& sight) {
  std::array<Cell, 52> fresh, face_down;
  std::size_t fresh_count = 0, face_down_count = 0;
  for (int y = 1; y <= Board_Rows; ++y) {
    for (int x = 1; x <= Board_Columns; ++x) {
      if (sight.Cell(x, y) != TableSight::Back) continue;
      face_down[face_down_count++] = {x, y};
      if (Known(x, y) == 0) fresh[fresh_count++] = {x, y};
    }
  }
  if (fresh_count > 0) return fresh[random_() % fresh_count];
  if (face_down_count == 0) std::abort();  // a card is awaited, so one lies face down
  return face_down[random_() % face_down_count];
}
