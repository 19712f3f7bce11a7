// Whether the program's folder is the player's own, where a new settings file may be made, and
// whether a file or link there is the player's own.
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

// True when the file, folder or link at path (the link itself, not what it points to) belongs
// to the player (the effective user) on POSIX systems; always on Windows, which has no such
// owner test here. False when there is nothing at path.
bool Players_Own_Entry(const std::string& path);
