// Texts the rules put on the table window, each defined once.
#pragma once

inline constexpr char Program_Title[] = "Pairmind";
inline constexpr char Already_Running[] = "このアプリケーションは、すでに起動しています。";

inline constexpr char Caption_Start[] = "ゲーム開始(&S)";
inline constexpr char Caption_Abort[] = "ゲーム中止(&S)";

inline constexpr char Prompt_Waiting[] = "[ゲーム開始]ボタンでスタートします。";
// After an abort the same prompt stands without its final "。".
inline constexpr char Prompt_Waiting_After_Abort[] = "[ゲーム開始]ボタンでスタートします";
inline constexpr char Prompt_First_Card[] = "１枚目を選択してね";
inline constexpr char Prompt_Second_Card[] = "２枚目を選択してね";
inline constexpr char Prompt_Look[] = "覚えたら、画面をクリックしてね";
inline constexpr char Prompt_Computer_Suffix[] = "の番です";
// The first line of the question at the end of a game.
inline constexpr char Result_Player_Wins[] = "あなたの勝ちです。";
inline constexpr char Result_Computer_Wins[] = "コンピュータの勝ちです。";
inline constexpr char Result_Draw[] = "引き分けです。";
inline constexpr char Com_Name_Prefix[] = "COM-LV";
// The player's name until one is saved, and the name an empty name box saves.
inline constexpr char Player_Name_Default[] = "YOU";
