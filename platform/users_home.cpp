// The player's home as the user database gives it, whatever the environment says.
#include "platform/users_home.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <vector>

QString Users_Home() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
    return QString();
  }
  return QFile::decodeName(found->pw_dir);
}
