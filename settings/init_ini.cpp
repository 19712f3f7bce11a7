// Where the settings file lives, beside the program or in the player's own folder, and its
// first-run values.
#include "settings/init_ini.h"

#include <filesystem>

#include "settings/ini_file.h"
#include "settings/own_folders.h"
#include "settings/settings_keys.h"
#include "settings/text_file.h"
#include "settings/utf8_path.h"

namespace {

// A new file reads "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n": Windows line ends.
// Returns whether the file could be written.
bool Write_First_Run(const std::string& path) {
  const bool written = Store_Ini(path, Level_Section, Level_Key, First_Run_Level);
  Put_Ini(path, Side_Section, Side_Key, First_Run_Side);
  return written;
}

// Whether the file beside the program is the player's own portable copy: a file of theirs, or
// any file in a folder of theirs; a link only when it is theirs.
bool Portable_Copy(const std::string& path, const std::string& folder,
                   const std::vector<std::string>& system_prefixes) {
  std::error_code error;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(Utf8_Path(path), error))) {
    return Players_Own_Entry(path);
  }
  return Players_Own_Entry(path) || Players_Own_Folder(folder, system_prefixes);
}

}  // namespace

std::string Ini_Path(const std::string& folder) {
  const bool ends_in_separator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  return folder + (ends_in_separator ? std::string() : std::string(1, separator)) + Ini_Name;
}

std::string Init_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test,
                     const std::string& user_folder,
                     const std::vector<std::string>& system_prefixes) {
  const std::string path = Ini_Path(folder);
  if (user_folder.empty()) {
    // Whatever an existing file holds, even a missing key, stays until the player saves.
    if (!File_Test(path)) Write_First_Run(path);
    return path;
  }
  // A file that the player could not save into would keep them off their own settings; one that
  // another user put there (a shared games folder) would make every player's settings theirs,
  // and a link of theirs would have the player's Save rewrite whatever file it points to.
  const bool beside = File_Test(path);
  if (beside && Can_Write_File(Utf8_Path(path)) && Portable_Copy(path, folder, system_prefixes)) {
    return path;
  }
  const std::string user_path = Ini_Path(user_folder);
  if (File_Test(user_path)) return user_path;
  // A file made in a system folder or another user's (a run as root, say) would be found by
  // every later start of every user; and one there already that the player cannot write
  // stays as it is.
  if (!beside && Players_Own_Folder(folder, system_prefixes) && Write_First_Run(path)) {
    return path;
  }

  Make_Own_Folders(Utf8_Path(user_folder));
  Write_First_Run(user_path);
  return user_path;
}

std::string Find_Ini(const std::string& folder,
                     const std::function<bool(const std::string&)>& File_Test,
                     const std::string& user_folder,
                     const std::vector<std::string>& system_prefixes) {
  const std::string path = Ini_Path(folder);
  if (user_folder.empty()) return File_Test(path) ? path : std::string();
  if (File_Test(path) && Can_Write_File(Utf8_Path(path)) &&
      Portable_Copy(path, folder, system_prefixes)) {
    return path;
  }
  const std::string user_path = Ini_Path(user_folder);
  return File_Test(user_path) ? user_path : std::string();
}
