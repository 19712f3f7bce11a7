// Where the text yardstick paints its line: the prompt line of the table window, in window pixels.
#pragma once

inline constexpr int Text_Line_X = 4;
inline constexpr int Text_Line_Y = 4;
inline constexpr int Text_Line_Width = 353;
inline constexpr int Text_Line_Height = 29;
