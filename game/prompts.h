// Texts the rules put on the table window, each defined once.
#pragma once

#include "platform/game_text.h"

inline constexpr char Program_Title[] = GAME_TEXT("Game", "Pairmind");
inline constexpr char Already_Running[] =
    GAME_TEXT("Game", "このアプリケーションは、すでに起動しています。");

inline constexpr char Caption_Start[] = GAME_TEXT("Game", "ゲーム開始(&S)");
inline constexpr char Caption_Abort[] = GAME_TEXT("Game", "ゲーム中止(&S)");

inline constexpr char Prompt_Waiting[] = GAME_TEXT("Game", "[ゲーム開始]ボタンでスタートします。");
// After an abort the same prompt stands without its final "。".
//: The prompt after a game was stopped: the same as before a game, without the final stop.
inline constexpr char Prompt_Waiting_After_Abort[] =
    GAME_TEXT("Game", "[ゲーム開始]ボタンでスタートします");
inline constexpr char Prompt_First_Card[] = GAME_TEXT("Game", "１枚目を選択してね");
inline constexpr char Prompt_Second_Card[] = GAME_TEXT("Game", "２枚目を選択してね");
inline constexpr char Prompt_Look[] = GAME_TEXT("Game", "覚えたら、画面をクリックしてね");
//: Follows the computer's name ("COM-LV3"): the prompt while the computer plays.
inline constexpr char Prompt_Computer_Suffix[] = GAME_TEXT("Game", "の番です");
// The first line of the question at the end of a game.
inline constexpr char Result_Player_Wins[] = GAME_TEXT("Game", "あなたの勝ちです。");
inline constexpr char Result_Computer_Wins[] = GAME_TEXT("Game", "コンピュータの勝ちです。");
inline constexpr char Result_Draw[] = GAME_TEXT("Game", "引き分けです。");
//: The computer's name is this followed by its level ("COM-LV3").
inline constexpr char Com_Name_Prefix[] = GAME_TEXT("Game", "COM-LV");
// The player's name until one is saved, and the name an empty name box saves.
inline constexpr char Player_Name_Default[] = GAME_TEXT("Game", "YOU");
