// The per-user lock that tells a second copy of the program that one is already running.
#include "platform/instance_lock.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h.
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/users_home.h"
#endif

#include "settings/own_folders.h"
#include "settings/owner_bits.h"
#include "settings/utf8_path.h"

namespace {

// A place whose file keeps changing under a start (other starts, or someone else, removing and
// making it) is given up after this many tries: the program then runs without a lock.
constexpr int Max_Tries = 8;

}  // namespace

InstanceLock::InstanceLock(const QString& folder)
    : folder_(folder),
      file_(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("pairmind.lock"))) {
}

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Held_Elsewhere() {
#ifdef Q_OS_WIN
  if (handle_ != nullptr) return false;
#else
  if (fd_ >= 0) return false;
#endif
  // A player without a home runs without a lock.
  if (folder_.isEmpty()) return false;
  // A folder that cannot be made shows when the file cannot be opened. One made here is the
  // owner's to write whatever the umask from the moment it exists, or a start could find it
  // unable to hold the lock (for good, or while another start makes it).
  Make_Own_Folders(Utf8_Path(folder_.toStdString()));
  for (int attempt = 0; attempt < Max_Tries; ++attempt) {
    switch (Try_Once()) {
      case Outcome::Taken:
        return false;
      case Outcome::Held:
        return true;
      case Outcome::No_Place:
        // A folder that cannot hold the lock must not keep the program from starting at all.
        return false;
      case Outcome::Again:
        break;
    }
  }
  return false;
}

#ifdef Q_OS_WIN

// The file is opened, never made afresh, and locked with the system's byte-range lock, which
// dies with the handle: a killed copy's file is simply locked again. Others may open the file
// meanwhile (an indexer, a virus scanner) without being taken for a copy of the program.
InstanceLock::Outcome InstanceLock::Try_Once() {
  const std::wstring path = QDir::toNativeSeparators(file_).toStdWString();
  HANDLE handle =
      CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Held open without sharing, which no copy of the program does, by another program: no copy
    // is known to hold the lock, and the program runs without it.
    if (GetLastError() == ERROR_ACCESS_DENIED) return Clear_Place();
    return Outcome::No_Place;
  }
  OVERLAPPED start{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return error == ERROR_LOCK_VIOLATION ? Outcome::Held : Outcome::No_Place;
  }
  handle_ = handle;
  return Outcome::Taken;
}

// A file with the read-only attribute (a copy killed after someone set it) loses it; anything
// else that cannot be opened (a folder) leaves the program without a lock.
InstanceLock::Outcome InstanceLock::Clear_Place() {
  const std::wstring path = QDir::toNativeSeparators(file_).toStdWString();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      !(attributes & FILE_ATTRIBUTE_READONLY)) {
    return Outcome::No_Place;
  }
  return SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY})
             ? Outcome::Again
             : Outcome::No_Place;
}

// The file goes only once nobody has it open: another start that has just opened it keeps it.
void InstanceLock::Release() {
  if (handle_ == nullptr) return;
  CloseHandle(handle_);
  handle_ = nullptr;
  DeleteFileW(QDir::toNativeSeparators(file_).toStdWString().c_str());
}

// The profile's roaming application data folder, as the system gives it from the account and
// not from the environment (%TEMP%, %APPDATA%): the per-user settings folder, which the
// uninstaller leaves as the player's own.
QString Lock_Folder() {
  PWSTR path = nullptr;
  QString folder;
  if (SUCCEEDED(
          SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &path))) {
    folder = QDir(QDir::fromNativeSeparators(QString::fromWCharArray(path)))
                 .filePath(QStringLiteral("pairmind"));
  }
  CoTaskMemFree(path);
  return folder;
}

#else

namespace {

bool Same_File(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// The file is opened, made when missing but never made afresh, and locked with flock(), which
// the system gives up when its holder ends. It is opened for writing too, which a lock over NFS
// needs. What stands at the lock's place but is not a plain file of the player's (a link, a file
// of another user) is no lock: Clear_Place removes it.
InstanceLock::Outcome InstanceLock::Try_Once() {
  const QByteArray path = QFile::encodeName(file_);
  int fd = -1;
  {
    // Made under a umask like 0277, the file would keep the next start from opening it.
    const OwnerBitsKept owner_bits;
    // O_NONBLOCK: a pipe put at the place would otherwise wait for a writer.
    fd = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    struct stat there {};
    // Nothing there that could not be made: the folder cannot hold the lock.
    if (lstat(path.constData(), &there) != 0) return Outcome::No_Place;
    return Clear_Place();
  }
  struct stat opened {};
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != geteuid()) {
    close(fd);
    return Clear_Place();
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? Outcome::Held : Outcome::No_Place;
  }
  // The holder that let the lock go removed its file first: this one is no longer the lock.
  struct stat there {};
  if (lstat(path.constData(), &there) != 0 || !Same_File(there, opened)) {
    close(fd);
    return Outcome::Again;
  }
  fd_ = fd;
  return Outcome::Taken;
}

// A plain file of the player's that could not be opened (left without the owner's read or write
// bit by an older copy killed under a umask like 0277, or by a chmod) gets them back; anything
// else is removed. Other starts do the same at the same moment, so the look and the removal are
// made under a lock on the folder: a start never removes a file of the player's that another
// start has just made.
InstanceLock::Outcome InstanceLock::Clear_Place() {
  const QByteArray path = QFile::encodeName(file_);
  const int guard =
      open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (guard < 0) return Outcome::No_Place;
  // Held only for the few calls below; where folders cannot be locked (NFS) it goes on without.
  while (flock(guard, LOCK_EX) != 0 && errno == EINTR) {
  }
  Outcome outcome = Outcome::Again;
  struct stat there {};
  if (lstat(path.constData(), &there) != 0) {
    if (errno != ENOENT) outcome = Outcome::No_Place;
  } else if (S_ISREG(there.st_mode) && there.st_uid == geteuid()) {
    // Already readable and writable: the place changed since the look, and is looked at again.
    if ((there.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR) &&
        chmod(path.constData(), there.st_mode | S_IRUSR | S_IWUSR) != 0) {
      outcome = Outcome::No_Place;
    }
  } else if (unlink(path.constData()) != 0) {
    outcome = Outcome::No_Place;
  }
  close(guard);
  return outcome;
}

// The file is removed while it is still locked, so no start can lock it after this one let it
// go and take it for the lock (see Try_Once).
void InstanceLock::Release() {
  if (fd_ < 0) return;
  unlink(QFile::encodeName(file_).constData());
  close(fd_);
  fd_ = -1;
}

QString Lock_Folder() {
  const QString home = Users_Home();
  return home.isEmpty() ? QString() : Lock_Folder_In(home);
}

#endif

QString Lock_Folder_In(const QString& home) {
  return QDir(home).filePath(QStringLiteral(".config/pairmind"));
}
