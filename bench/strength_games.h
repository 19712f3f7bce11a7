// Whole games between one computer level and one model player, played on the real rules.
#pragma once

#include <cstdint>

struct Pairing {
  int Com_Level;       // 1..5
  int Memory_Percent;  // the model player's chance of remembering a card it sees
};

// The results of a run of games, from the player's side.
struct Tally {
  long games = 0;
  long wins = 0;
  long draws = 0;
  long losses = 0;
  long player_pairs = 0;
  long computer_pairs = 0;
  long pauses = 0;  // the computer's pauses of one second each, counted and never slept

  Tally& operator+=(const Tally& other);
};

// Plays games (each side opens every other game) with every random draw of the rules and of the
// player coming from seed: the same seed gives the same tally.
Tally Play_Games(const Pairing& pairing, std::uint64_t seed, long games);

// The computer's chance of remembering a card at level 1..5, in per cent, as the start-up sets it.
int Level_Memory_Rate(int level);
