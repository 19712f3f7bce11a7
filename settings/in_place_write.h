// Rewrites an existing file in place, for when it cannot be replaced by a new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

// Makes the regular file at path hold text, writing only the bytes that change: the part
// beyond its old end first, so that a full disk is found before the old bytes are touched
// (the file is then cut back to its old length), then the changed bytes within it, then the
// file is cut to its new length. A Save that changes one digit so writes that one byte. The
// file stays the same file: its owner, permissions and other hard links stay. Returns whether
// path now holds text. Never throws.
// write puts bytes into the open file at offset at and says whether all of them went; the tests
// give one that fails part way, as a full disk does.
using Bytes_Writer =
    std::function<bool(std::fstream& file, std::uintmax_t at, std::string_view bytes)>;
bool Write_In_Place(const std::filesystem::path& path, std::string_view text,
                    const Bytes_Writer& write = Bytes_Writer());

// Whether the file at path has hard links besides path: replacing it would part them.
bool Has_Other_Names(const std::filesystem::path& path);
