// A player for whole-game tests: presses cells chosen from the tables to win or to lose.
#pragma once

#include <utility>

#include "game/module1.h"

enum class Aim { Win, Lose };

// The cell to press next in the player's try, or any cell after a miss; press counts the
// presses so far and varies the choice.
std::pair<int, int> Next_Press(const Module1& t, Aim aim, int press);
