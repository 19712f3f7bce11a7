// A fresh folder for one test, removed with everything in it afterwards; small file helpers.
#pragma once

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "settings/utf8_path.h"

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    do {
      path_ = fs::temp_directory_path() / ("pairmind-test-" + std::to_string(random()));
    } while (!fs::create_directory(path_));
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    // A test may have taken away write permission; give it back so the folder can go.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }

  const fs::path& Path() const { return path_; }
  // The path of name in the folder as the program carries paths: UTF-8 text.
  std::string File(const std::string& name) const { return Utf8_Text(path_ / Utf8_Path(name)); }
  std::string Text() const { return Utf8_Text(path_); }

  using NameSet = std::set<std::string>;

  // The names in the folder, to show that no temporary file was left behind.
  NameSet Names() const { return Names_In(path_); }
  static NameSet Names_In(const fs::path& folder) {
    NameSet names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(Utf8_Text(entry.path().filename()));
    }
    return names;
  }

 private:
  fs::path path_;
};

inline void Write_Bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Read_Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Root ignores file permissions, so read-only cases cannot be shown as root.
#ifdef _WIN32
// Windows keeps to the read-only attribute whoever writes, but Wine run by root does not: it
// keeps the attribute as file modes, which root ignores. So ask the file system itself.
inline bool Running_As_Root() {
  const fs::path probe =
      fs::temp_directory_path() / ("pairmind-probe-" + std::to_string(_getpid()));
  std::ofstream(probe).put('x');
  fs::permissions(probe, fs::perms::owner_write, fs::perm_options::remove);
  const bool ignored = std::ofstream(probe, std::ios::app).is_open();
  fs::permissions(probe, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(probe);
  return ignored;
}
#else
inline bool Running_As_Root() { return geteuid() == 0; }
#endif

inline bool Regular_File_Test(const std::string& path) {
  return fs::is_regular_file(Utf8_Path(path));
}
