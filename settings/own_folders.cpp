// Folders that the program makes for itself, usable by their owner whatever the umask.
#include "settings/own_folders.h"

#include "settings/owner_bits.h"

namespace fs = std::filesystem;

bool Make_Own_Folders(const fs::path& folder) {
  try {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    // "a/b/" names "a/b": the empty last part is no folder of its own.
    const fs::path named = folder.has_filename() ? folder : folder.parent_path();
    const fs::path parent = named.parent_path();
    if (!parent.empty() && parent != named && !Make_Own_Folders(parent)) return false;
    bool made = false;
    {
      const OwnerBitsKept owner_bits;
      made = fs::create_directory(named, error);
    }
    // Else made meanwhile by another start, with the owner's bits as here.
    return made || (!error && fs::is_directory(named, error));
  } catch (...) {
    return false;
  }
}
