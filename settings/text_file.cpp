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
    // One fixed name: a temporary file left by a crash is simply reused by the next write.
    fs::path temporary = path;
    temporary += ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Not opened: nothing was created (a read-only folder), or something not ours is in the way.
    if (!out) return false;
    TemporaryFile guard(temporary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Standard C++ has no way to force the bytes to the disk itself; flushing and closing puts
    // them in the system's hands and reports a full disk before the old file is touched.
    out.flush();
    out.close();
    if (out.fail()) return false;
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) return false;
    guard.keep();
    return true;
  } catch (...) {
    return false;
  }
}
