// Paths as the program carries them, UTF-8 text, turned into file-system paths and back.
#include "settings/utf8_path.h"

// A path made from char8_t text is read as UTF-8 on every system; one made from plain char
// text would be read in the ANSI code page on Windows.
std::filesystem::path Utf8_Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8_Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
