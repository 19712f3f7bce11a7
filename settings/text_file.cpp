// A small file read whole, and replaced whole so that no failure leaves it half written.
#include "settings/text_file.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Removes the temporary file when the replacement does not go through.
class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (kept_) return;
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  void keep() { kept_ = true; }

 private:
  fs::path path_;
  bool kept_ = false;
};

// Symbolic links are followed at most this many times, as the system itself does on Linux.
constexpr int Max_Link_Hops = 40;

// The file that path names at the end of its chain of symbolic links: it is replaced in its
// own folder, so the links stay links. Nothing for a loop of links.
std::optional<fs::path> Link_Target(fs::path path) {
  for (int hop = 0; hop < Max_Link_Hops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

// Whether the player may write the existing file at path: opened for appending and closed
// again, which changes neither its bytes nor its time. It fails on a file without write
// permission and, on Windows, on one with the read-only attribute.
bool Can_Write(const fs::path& path) {
  std::ofstream probe(path, std::ios::binary | std::ios::app);
  return probe.is_open();
}

}  // namespace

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
    if (exists && (!fs::is_regular_file(old) || !Can_Write(*target))) return false;
    // One fixed name: a temporary file left by a crash is simply reused by the next write.
    fs::path temporary = *target;
    temporary += ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Not opened: nothing was created (a read-only folder), or something not ours is in the way.
    if (!out) return false;
    TemporaryFile guard(temporary);
    // The new file gets the old one's permissions before it holds anything.
    if (exists) fs::permissions(temporary, old.permissions(), error);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Standard C++ has no way to force the bytes to the disk itself; flushing and closing puts
    // them in the system's hands and reports a full disk before the old file is touched.
    out.flush();
    out.close();
    if (out.fail()) return false;
    // Replaces an existing file on Windows too (there C's rename would fail), in one step.
    fs::rename(temporary, *target, error);
    if (error) return false;
    guard.keep();
    return true;
  } catch (...) {
    return false;
  }
}
