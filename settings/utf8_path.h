// Paths as the program carries them, UTF-8 text, turned into file-system paths and back.
#pragma once

#include <filesystem>
#include <string>

// The path that the UTF-8 text names. On Windows the path is built from UTF-16, so a folder
// whose name the ANSI code page cannot spell (Japanese on a Western system) is still found.
std::filesystem::path Utf8_Path(const std::string& text);

// The path as UTF-8 text, the inverse of Utf8_Path.
std::string Utf8_Text(const std::filesystem::path& path);
