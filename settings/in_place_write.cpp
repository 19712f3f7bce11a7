// Rewrites an existing file in place, for when it cannot be replaced by a new one.
#include "settings/in_place_write.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Write_At(std::fstream& file, std::uintmax_t at, std::string_view bytes) {
  file.seekp(static_cast<std::streamoff>(at));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.flush();
  return !file.fail();
}

}  // namespace

bool Write_In_Place(const fs::path& path, std::string_view text, const Bytes_Writer& write) {
  try {
    const Bytes_Writer put = write ? write : Bytes_Writer(Write_At);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    // Read and written through one opening, which fails for a file the player cannot write.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) return false;
    const std::string old{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    file.clear();
    // The changed bytes within the old length lie from the first byte that differs to the last.
    const std::size_t common = std::min(old.size(), text.size());
    std::size_t from = 0;
    while (from < common && old[from] == text[from]) ++from;
    std::size_t to = common;
    while (to > from && old[to - 1] == text[to - 1]) --to;

    if (text.size() > old.size() && !put(file, old.size(), text.substr(old.size()))) {
      file.close();
      fs::resize_file(path, old.size(), error);
      return false;
    }
    if (from < to && !put(file, from, text.substr(from, to - from))) {
      // The bytes already written beyond the old end go again.
      file.close();
      if (text.size() > old.size()) fs::resize_file(path, old.size(), error);
      return false;
    }
    file.close();
    if (file.fail()) return false;
    if (text.size() < old.size()) fs::resize_file(path, text.size(), error);
    return !error;
  } catch (...) {
    return false;
  }
}

bool Has_Other_Names(const fs::path& path) {
#ifdef _WIN32
  // The C run time's link count is always 1 on Windows; the file system keeps the real one.
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known && info.nNumberOfLinks > 1;
#else
  std::error_code error;
  const auto count = fs::hard_link_count(path, error);
  return !error && count > 1;
#endif
}
