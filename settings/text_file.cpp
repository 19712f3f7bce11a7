// A small file read whole, and replaced whole so that no failure leaves it half written.
#include "settings/text_file.h"

#include <fstream>

#include "settings/in_place_write.h"
#include "settings/new_file.h"
#include "settings/program_folder_owner.h"
#include "settings/utf8_path.h"

namespace fs = std::filesystem;

namespace {

// Symbolic links are followed at most this many times, as the system itself does on Linux.
constexpr int Max_Link_Hops = 40;

// The file that path names at the end of its chain of symbolic links: it is replaced in its
// own folder, so the links stay links. Nothing for a loop of links, or for a link that is not
// the player's own: someone else's link would have the player's Save rewrite any file of the
// player's.
std::optional<fs::path> Link_Target(fs::path path) {
  for (int hop = 0; hop < Max_Link_Hops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    if (!Players_Own_Entry(Utf8_Text(path))) return std::nullopt;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

}  // namespace

bool Can_Write_File(const fs::path& path) {
  try {
    // Opened for reading and writing, never created, and closed again: neither its bytes nor
    // its time change. It fails on a file without write permission and, on Windows, on one
    // with the read-only attribute.
    std::fstream probe(path, std::ios::binary | std::ios::in | std::ios::out);
    return probe.is_open();
  } catch (...) {
    return false;
  }
}

std::optional<std::string> Read_Text_File(const fs::path& path) {
  try {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return text;
  } catch (...) {
    return std::nullopt;
  }
}

bool Replace_Text_File(const fs::path& path, std::string_view text) {
  try {
    const auto target = Link_Target(path);
    if (!target) return false;
    std::error_code error;
    const fs::file_status old = fs::status(*target, error);
    const bool exists = fs::exists(old);
    // A file that its owner made read-only stays as it is, as a write into it would fail; and
    // only a regular file is replaced (opening a pipe to probe it would wait for a reader).
    if (exists && (!fs::is_regular_file(old) || !Can_Write_File(*target))) return false;
    // A file with other names stays one file for all of them.
    if (exists && Has_Other_Names(*target)) return Write_In_Place(*target, text);
    auto temporary = NewFile::Create_Beside(*target);
    // A folder that cannot hold a new file (the player may write the file but not its folder)
    // still lets the file itself be written, as the Windows profile functions do.
    if (!temporary) return exists && Write_In_Place(*target, text);
    // A file of another owner (saved by root, say) stays theirs, or is written in place.
    if (exists && !temporary->Take_Over(*target)) {
      temporary.reset();
      return Write_In_Place(*target, text);
    }
    // A full disk is found here, before the old file is touched; the temporary file goes.
    if (!temporary->Write(text)) return false;
    // Replaces an existing file on Windows too (there C's rename would fail), in one step.
    if (temporary->Replace(*target)) return true;
    // A file that cannot be replaced (on Windows one held open without sharing its deletion, as
    // indexers and virus scanners hold files) is written in place; the new file goes.
    temporary.reset();
    return exists && Write_In_Place(*target, text);
  } catch (...) {
    return false;
  }
}
