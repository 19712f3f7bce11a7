// A small file read whole, and replaced whole so that no failure leaves it half written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The bytes of the regular file at path; nothing when there is no such file or reading fails.
std::optional<std::string> Read_Text_File(const std::filesystem::path& path);

// Writes text to a temporary file beside path, then renames it over path, so a full disk, a
// crash or a kill leaves either the old file or the new one. A failed write removes the
// temporary file. An existing file keeps its permissions; one that cannot be written is left
// alone; a symbolic link stays a link, and the file it points to is replaced in its own folder.
// Returns whether path now holds text. Never throws.
bool Replace_Text_File(const std::filesystem::path& path, std::string_view text);
