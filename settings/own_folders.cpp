// Folders that the program makes for itself, usable by their owner whatever the umask.
#include "settings/own_folders.h"

namespace fs = std::filesystem;

bool Make_Own_Folders(const fs::path& folder) {
  try {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    // "a/b/" names "a/b": the empty last part is no folder of its own.
    const fs::path named = folder.has_filename() ? folder : folder.parent_path();
    const fs::path parent = named.parent_path();
    if (!parent.empty() && parent != named && !Make_Own_Folders(parent)) return false;
    if (!fs::create_directory(named, error)) {
      // Made meanwhile by another start, which gives it the owner's bits itself.
      return !error && fs::is_directory(named, error);
    }
#ifndef _WIN32
    // Only the owner's bits are added: the modes that ordinary umasks give stay as they are.
    fs::permissions(named, fs::perms::owner_all, fs::perm_options::add, error);
    if (error) return false;
#endif
    return true;
  } catch (...) {
    return false;
  }
}
