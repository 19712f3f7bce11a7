// The system's fsync() and rename() as the code under test calls them, recorded in order while a
// RecordedCalls lives. This program's own definitions stand in for the C library's, which they
// call in turn.
#include "tests/settings/recorded_calls.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

RecordedCalls* recording = nullptr;

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string Path_Of(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t size = readlink(link.c_str(), path, sizeof path);
  return size < 0 ? "?" : std::string(path, static_cast<std::size_t>(size));
}

}  // namespace

RecordedCalls::RecordedCalls() { recording = this; }

RecordedCalls::~RecordedCalls() { recording = nullptr; }

extern "C" int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  if (recording != nullptr) recording->calls.push_back("fsync " + Path_Of(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  if (recording != nullptr) {
    recording->calls.push_back(std::string("rename ") + from + " " + to);
    if (recording->fail_renames) {
      errno = EBUSY;
      return -1;
    }
  }
  return real(from, to);
}
