// Preparing a game: clearing the tables, naming a card, shuffling and dealing the pack.
#pragma once

#include <cstdint>

#include "game/module1.h"

class Platform;

void Init_Table(Module1& t);
// Sets Num_X (rank) and Num_Y (suit) of card number CARD_NUM; other numbers change nothing.
void Chg_Numxy(Module1& t, std::int16_t CARD_NUM);
void Card_Setting(Module1& t, Platform& platform);
// The whole number 1..N formed from a fresh random fraction, as every draw of the game does.
std::int16_t Random_Number(Platform& platform, int N);
