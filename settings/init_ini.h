// The settings file's path beside the program and its first-run values.
#pragma once

#include <functional>
#include <string>

// folder followed by "pmd.ini" with exactly one separator before the name: none is added when
// the folder already ends in '/' or '\\' (a file-system or drive root), otherwise the system's
// own: '\\' on Windows, '/' elsewhere.
std::string Ini_Path(const std::string& folder);

// Returns the settings file's path in folder. When File_Test(path) says no regular file is
// there, writes the first-run values, the level first; an existing file is never touched.
std::string Init_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test);
