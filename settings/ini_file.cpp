// Reads and writes one value of the settings file; every failure is swallowed.
#include "settings/ini_file.h"

#include <algorithm>
#include <filesystem>

#include "settings/ini_text.h"
#include "settings/text_file.h"
#include "settings/utf8_path.h"

namespace fs = std::filesystem;

namespace {

// A read replies in a buffer of 1024 bytes, one of them the closing NUL.
constexpr std::size_t Max_Value_Bytes = 1023;

}  // namespace

std::string Get_Ini(const std::string& path, const std::string& section, const std::string& key) {
  try {
    const auto text = Read_Text_File(Utf8_Path(path));
    if (!text) return {};
    std::string value = IniText(*text).Value(section, key).value_or("");
    // A reply ends at its first NUL byte.
    value.resize(std::min({value.find('\0'), value.size(), Max_Value_Bytes}));
    return value;
  } catch (...) {
    return {};
  }
}

void Put_Ini(const std::string& path, const std::string& section, const std::string& key,
             const std::string& value) {
  // Failures are never reported: the settings simply stay as they were.
  Store_Ini(path, section, key, value);
}

bool Store_Ini(const std::string& path, const std::string& section, const std::string& key,
               const std::string& value) {
  try {
    const fs::path file = Utf8_Path(path);
    std::error_code error;
    const bool present = fs::status(file, error).type() != fs::file_type::not_found;
    std::string old;
    if (present) {
      auto text = Read_Text_File(file);
      // A folder, or a file that could not be read, is left alone: its lines would be lost.
      if (!text) return false;
      old = std::move(*text);
    }
    IniText ini(old);
    ini.Set_Value(section, key, value);
    const std::string updated = ini.Text();
    if (present && updated == old) return true;
    return Replace_Text_File(file, updated);
  } catch (...) {
    return false;
  }
}
