// Names in the settings file "pmd.ini": its file name, sections, keys and first-run values.
#pragma once

inline constexpr char Ini_Name[] = "pmd.ini";
inline constexpr char Level_Section[] = "COMLEVEL";
inline constexpr char Level_Key[] = "LEVEL";
inline constexpr char Side_Section[] = "KOUSYU";
inline constexpr char Side_Key[] = "KOUSYU";
inline constexpr char First_Run_Level[] = "3";
inline constexpr char First_Run_Side[] = "0";
// How the news is spoken to a screen reader, in a section of its own that a reader of the two
// sections above never looks at. Written only once the player has chosen (see Cmd_Save_Speech).
inline constexpr char Speech_Section[] = "SPEECH";
inline constexpr char Speech_Key[] = "SPEECH";
// The language the program speaks, in a section of its own that a reader of the two sections
// above never looks at. Written only when the player saves a choice (see LanguageSetting).
inline constexpr char Language_Section[] = "LANGUAGE";
inline constexpr char Language_Key[] = "LANGUAGE";
