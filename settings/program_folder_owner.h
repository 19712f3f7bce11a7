// Whether the program's folder is the player's own, where a new settings file may be made.
#pragma once

#include <string>
#include <vector>

// The folders that hold installed programs: the prefix this program was built to be installed
// under, and the system's own (/usr and /opt; on Windows the Program Files folders and the
// Windows folder). A settings file made there would be every user's.
std::vector<std::string> System_Prefixes();

// True when folder is a folder outside every one of system_prefixes and, on POSIX systems,
// owned by the player (the effective user). Windows has no owner test: a copy unpacked
// anywhere outside the Program Files folders counts as the player's, as a portable copy does.
bool Players_Own_Folder(const std::string& folder, const std::vector<std::string>& system_prefixes);
