// Folders that the program makes for itself, usable by their owner whatever the umask.
#pragma once

#include <filesystem>

// Makes folder and each of its missing parents. Every folder made here has the owner's read,
// write and search bits from the moment it exists, besides what the umask leaves
// (settings/owner_bits.h); a folder already there is left as it is. Whether folder is now a
// folder. Never throws.
bool Make_Own_Folders(const std::filesystem::path& folder);
