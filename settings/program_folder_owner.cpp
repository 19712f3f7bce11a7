// Whether the program's folder is the player's own, where a new settings file may be made, and
// whether a file or link there is the player's own.
#include "settings/program_folder_owner.h"

#ifdef _WIN32
#include <cstdlib>
#include <cwctype>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <iterator>

#include "settings/utf8_path.h"

namespace fs = std::filesystem;

namespace {

// Folder names match whatever their letter case on Windows, exactly elsewhere.
bool Same_Part(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
  std::wstring x = a.native();
  std::wstring y = b.native();
  for (auto* s : {&x, &y}) {
    for (wchar_t& c : *s) c = static_cast<wchar_t>(std::towlower(c));
  }
  return x == y;
#else
  return a == b;
#endif
}

// Both made absolute and free of "." and "..", links resolved where they exist, so that
// /usr/games/../local or a link to /usr is found under /usr.
bool Is_Under(const fs::path& folder, const fs::path& prefix) {
  std::error_code error;
  const fs::path a = fs::weakly_canonical(folder, error);
  if (error) return false;
  const fs::path b = fs::weakly_canonical(prefix, error);
  // A root as a prefix would take in every folder: such a build setting is ignored.
  if (error || b.relative_path().empty()) return false;
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    // A prefix written with a final separator has an empty last part.
    if (bi->empty() && std::next(bi) == b.end()) break;
    if (ai == a.end() || !Same_Part(*ai, *bi)) return false;
  }
  return true;
}

#ifdef _WIN32
std::string Environment_Folder(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  return value == nullptr ? std::string() : Utf8_Text(fs::path(value));
}
#endif

}  // namespace

std::vector<std::string> System_Prefixes() {
  std::vector<std::string> prefixes;
#ifdef PAIRMIND_INSTALL_PREFIX
  prefixes.push_back(PAIRMIND_INSTALL_PREFIX);
#endif
#ifdef _WIN32
  for (const wchar_t* name :
       {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432", L"SystemRoot"}) {
    if (std::string folder = Environment_Folder(name); !folder.empty()) prefixes.push_back(folder);
  }
#else
  prefixes.insert(prefixes.end(), {"/usr", "/opt"});
#endif
  return prefixes;
}

bool Players_Own_Folder(const std::string& folder,
                        const std::vector<std::string>& system_prefixes) {
  try {
    const fs::path path = Utf8_Path(folder);
    std::error_code error;
    if (!fs::is_directory(path, error)) return false;
    for (const std::string& prefix : system_prefixes) {
      if (Is_Under(path, Utf8_Path(prefix))) return false;
    }
#ifdef _WIN32
    return true;
#else
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_uid == geteuid();
#endif
  } catch (...) {
    return false;
  }
}

bool Players_Own_Entry(const std::string& path) {
  try {
#ifdef _WIN32
    std::error_code error;
    return fs::exists(fs::symlink_status(Utf8_Path(path), error));
#else
    struct stat info {};
    return lstat(Utf8_Path(path).c_str(), &info) == 0 && info.st_uid == geteuid();
#endif
  } catch (...) {
    return false;
  }
}
