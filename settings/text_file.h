// A small file read whole, and replaced whole so that no failure leaves it half written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The bytes of the regular file at path; nothing when there is no such file or reading fails.
std::optional<std::string> Read_Text_File(const std::filesystem::path& path);

// Whether the existing file at path can be written by the player; false for a missing file.
bool Can_Write_File(const std::filesystem::path& path);

// Writes text to a new file of a name of its own beside path, then renames it over path, so a
// full disk, a crash or a kill leaves either the old file or the new one (a kill may leave the
// new file's "<name>.<random>.tmp" too). A failed write removes the new file. An existing file
// keeps its owner and permissions; one that cannot be written is left alone; a symbolic link
// of the player's own stays a link, and the file it points to is replaced in its own folder;
// a link of anyone else's is not followed, and nothing is written. The file is written in
// place instead, as whole as the system allows, when it has other hard links, when its folder
// cannot hold a new file, when the new file cannot be given its owner, or when the rename fails.
// The new file is on the disk before the rename, and on POSIX systems the folder after it.
// Returns whether path now holds text. Never throws.
bool Replace_Text_File(const std::filesystem::path& path, std::string_view text);
