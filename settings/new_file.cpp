// A new file with a name of its own beside another, made so that nobody else's file or link at
// that name can be written through; it replaces the other file whole when it is complete.
#include "settings/new_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "settings/owner_bits.h"

namespace fs = std::filesystem;

namespace {

// A name that someone else made first is tried again with other letters; a folder that refuses
// this many is not worth more tries.
constexpr int Max_Name_Tries = 16;

NewFile::Name_Source& Name_Source_In_Use() {
  static NewFile::Name_Source source;
  return source;
}

fs::path Random_Name_Beside(const fs::path& target) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  if (const auto& source = Name_Source_In_Use()) {
    suffix = source();
  } else {
    std::random_device random;
    for (int i = 0; i < 8; ++i) suffix += Letters[random() % (sizeof Letters - 1)];
  }
  fs::path name = target;
  name += "." + suffix + ".tmp";
  return name;
}

}  // namespace

void NewFile::Set_Name_Source(Name_Source source) { Name_Source_In_Use() = std::move(source); }

NewFile::NewFile(NewFile&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(other.handle_),
      open_(other.open_),
      kept_(other.kept_) {
  other.open_ = false;
  other.kept_ = true;
}

NewFile::~NewFile() {
  Close();
  if (kept_) return;
  std::error_code ignored;
  fs::remove(path_, ignored);
}

#ifdef _WIN32

std::optional<NewFile> NewFile::Create_Beside(const fs::path& target) {
  for (int i = 0; i < Max_Name_Tries; ++i) {
    const fs::path path = Random_Name_Beside(target);
    // CREATE_NEW fails on any name already there, a symbolic link or junction included.
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return NewFile(path, handle);
    if (GetLastError() != ERROR_FILE_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

// Windows gives a new file the folder's inherited permissions and its maker as owner; the old
// file was writable, so it had no read-only attribute that the new one would lack.
bool NewFile::Take_Over(const fs::path&) { return true; }

bool NewFile::Write(std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
    if (!WriteFile(handle_, text.data(), chunk, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return FlushFileBuffers(handle_) != 0;
}

bool NewFile::Replace(const fs::path& target) {
  Close();
  if (!MoveFileExW(path_.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return false;
  }
  kept_ = true;
  return true;
}

void NewFile::Close() {
  if (open_) CloseHandle(handle_);
  open_ = false;
}

#else

std::optional<NewFile> NewFile::Create_Beside(const fs::path& target) {
  for (int i = 0; i < Max_Name_Tries; ++i) {
    const fs::path path = Random_Name_Beside(target);
    int fd = -1;
    int error = 0;
    {
      const OwnerBitsKept owner_bits;
      // O_EXCL fails on any name already there and, with O_CREAT, never follows a link there.
      fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      error = errno;
    }
    if (fd >= 0) return NewFile(path, fd);
    if (error != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool NewFile::Take_Over(const fs::path& old) {
  struct stat before {};
  struct stat mine {};
  if (stat(old.c_str(), &before) != 0 || fstat(handle_, &mine) != 0) return false;
  // The owner first: a change of owner clears the set-user-ID and set-group-ID bits.
  if ((before.st_uid != mine.st_uid || before.st_gid != mine.st_gid) &&
      fchown(handle_, before.st_uid, before.st_gid) != 0) {
    return false;
  }
  return fchmod(handle_, before.st_mode & 07777) == 0;
}

bool NewFile::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(handle_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  // On the disk before the rename, so that a crash of the system leaves the old file or the
  // whole new one, never a new name for an empty file.
  return fsync(handle_) == 0;
}

bool NewFile::Replace(const fs::path& target) {
  Close();
  if (std::rename(path_.c_str(), target.c_str()) != 0) return false;
  kept_ = true;
  // The folder's new entry on the disk too, so that after a crash of the system the name is not
  // still the old file's; a failure here changes nothing, the file has its name.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  return true;
}

void NewFile::Close() {
  if (open_) close(handle_);
  open_ = false;
}

#endif
