// Where the settings file lives, beside the program or in the player's own folder, and its
// first-run values.
#pragma once

#include <functional>
#include <string>

// folder followed by "pmd.ini" with exactly one separator before the name: none is added when
// the folder already ends in '/' or '\\' (a file-system or drive root), otherwise the system's
// own: '\\' on Windows, '/' elsewhere.
std::string Ini_Path(const std::string& folder);

// Returns the settings file's path. It is the file in the program's folder when File_Test(path)
// finds a regular file there or the first-run values can be written there, the level first;
// an existing file is never touched. Otherwise, for a copy installed where the player cannot
// write, it is the file in user_folder (the player's own folder for the program, created when
// first needed), found or given its first-run values the same way. With an empty user_folder
// the file stays in the program's folder, written or not.
std::string Init_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test,
                     const std::string& user_folder = std::string());
