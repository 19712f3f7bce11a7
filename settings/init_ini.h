// Where the settings file lives, beside the program or in the player's own folder, and its
// first-run values.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "settings/program_folder_owner.h"

// folder followed by "pmd.ini" with exactly one separator before the name: none is added when
// the folder already ends in '/' or '\\' (a file-system or drive root), otherwise the system's
// own: '\\' on Windows, '/' elsewhere.
std::string Ini_Path(const std::string& folder);

// Returns the settings file's path, found or given its first-run values (the level first); an
// existing file is never touched. With an empty user_folder it is the file in the program's
// folder, whether or not it can be written. Otherwise, user_folder being the player's own folder
// for the program (made when first needed), it is:
// - the file in the program's folder when File_Test(path) finds one there that the player can
//   write and that is theirs (a portable copy): a file they own, or any file in a folder of
//   their own (see Players_Own_Folder); a link only when they own the link;
// - otherwise the file in user_folder when File_Test finds it there;
// - otherwise a new file in the program's folder when that folder is the player's own (see
//   Players_Own_Folder: never in a folder of system_prefixes or of another user) and the
//   first-run values can be written there;
// - otherwise a new file in user_folder.
// So a file that someone else puts beside an installed program, or in a shared folder, is never
// every user's file.
std::string Init_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test,
                     const std::string& user_folder = std::string(),
                     const std::vector<std::string>& system_prefixes = System_Prefixes());

// The settings file that Init_Ini would take, found by the same rules without writing anything:
// its path when Init_Ini would take an existing file, empty when it would make one. For what is
// read before the start-up (by a copy that may yet be refused as a second one).
std::string Find_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test,
                     const std::string& user_folder = std::string(),
                     const std::vector<std::string>& system_prefixes = System_Prefixes());
