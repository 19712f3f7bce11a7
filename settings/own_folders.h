// Folders that the program makes for itself, usable by their owner whatever the umask.
#pragma once

#include <filesystem>

// Makes folder and each of its missing parents. Every folder made here gets the owner's read,
// write and search bits besides what the umask left (under umask 0277 a plain mkdir leaves the
// player a folder that cannot hold a file); a folder already there is left as it is. Whether
// folder is now a folder. Never throws.
bool Make_Own_Folders(const std::filesystem::path& folder);
