// The settings file's path beside the program and its first-run values.
#include "settings/init_ini.h"

#include <filesystem>

#include "settings/ini_file.h"
#include "settings/settings_keys.h"

std::string Ini_Path(const std::string& folder) {
  const bool endsInSeparator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  return folder + (endsInSeparator ? std::string() : std::string(1, separator)) + Ini_Name;
}

std::string Init_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test) {
  const std::string path = Ini_Path(folder);
  // Whatever an existing file holds, even a missing key, stays until the player saves settings.
  if (File_Test(path)) return path;
  // A new file reads "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n": Windows line ends.
  Put_Ini(path, Level_Section, Level_Key, First_Run_Level);
  Put_Ini(path, Side_Section, Side_Key, First_Run_Side);
  return path;
}
