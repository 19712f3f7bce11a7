// Loaded into a start of the program (LD_PRELOAD) to stop it at chosen steps of taking or giving
// up its lock until the test lets it go on: a start preempted between any two of its steps.
//
// PAIRMIND_GATE lists the stops, comma-separated, each "call:n" (by default "flock:1"): the n-th
// call of flock() on any file, of open() or unlink() on the lock's file, or of mkdir() on the
// lock's folder. At a stop the gate says the call's name on its output and waits for one byte on
// its input, then makes the call; a stop at mkdir() comes just after the call instead, with the
// folder made and nothing done with it yet.
// The word "blocked" in the list makes it say "blocked" before a flock() that has to wait for
// another holder, so that a test knows the start has got as far as it can.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

enum Call { Flock, Open, Unlink, Mkdir, Calls };
constexpr const char* Call_Names[Calls] = {"flock", "open", "unlink", "mkdir"};

struct Stops {
  // The numbers of the calls that stop, per call; 0 ends the list.
  int at[Calls][8] = {};
  bool say_blocked = false;
};

Stops Read_Stops() {
  Stops stops;
  const char* list = std::getenv("PAIRMIND_GATE");
  if (list == nullptr) list = "flock:1";
  int used[Calls] = {};
  while (*list != '\0') {
    const std::size_t length = std::strcspn(list, ",");
    if (length == std::strlen("blocked") && std::strncmp(list, "blocked", length) == 0) {
      stops.say_blocked = true;
    }
    for (int call = 0; call < Calls; ++call) {
      const std::size_t name = std::strlen(Call_Names[call]);
      if (length > name && std::strncmp(list, Call_Names[call], name) == 0 && list[name] == ':' &&
          used[call] < 7) {
        stops.at[call][used[call]++] = std::atoi(list + name + 1);
      }
    }
    list += length;
    if (*list == ',') ++list;
  }
  return stops;
}

const Stops& The_Stops() {
  static const Stops stops = Read_Stops();
  return stops;
}

std::atomic<int> counts[Calls];

void Say(const char* word) {
  const std::size_t length = std::strlen(word);
  if (write(STDOUT_FILENO, word, length) < 0 || write(STDOUT_FILENO, "\n", 1) < 0) std::abort();
}

// Counts the call and, at a stop, says so and waits for the test.
void Pass(Call call) {
  const int number = ++counts[call];
  for (const int at : The_Stops().at[call]) {
    if (at == 0) break;
    if (at != number) continue;
    Say(Call_Names[call]);
    char go = 0;
    if (read(STDIN_FILENO, &go, 1) != 1) std::abort();
  }
}

template <std::size_t Size>
bool Ends_With(const char* path, const char (&name)[Size]) {
  const std::size_t length = std::strlen(path);
  return length >= Size - 1 && std::strcmp(path + length - (Size - 1), name) == 0;
}

bool Is_Lock_File(const char* path) { return Ends_With(path, "/pairmind.lock"); }

// The folder the tests give the lock, "<home>/.config/pairmind".
bool Is_Lock_Folder(const char* path) {
  return Ends_With(path, "/pairmind") || Ends_With(path, "/pairmind/");
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int flock(int fd, int operation) {
  static const auto real = Real<int (*)(int, int)>("flock");
  Pass(Flock);
  if (The_Stops().say_blocked && (operation & LOCK_NB) == 0 && (operation & LOCK_UN) == 0) {
    if (real(fd, operation | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK) return -1;
    Say("blocked");
  }
  return real(fd, operation);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = Real<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list more;
    va_start(more, flags);
    mode = static_cast<mode_t>(va_arg(more, unsigned));
    va_end(more);
  }
  if (Is_Lock_File(path)) Pass(Open);
  return real(path, flags, mode);
}

extern "C" int unlink(const char* path) {
  static const auto real = Real<int (*)(const char*)>("unlink");
  if (Is_Lock_File(path)) Pass(Unlink);
  return real(path);
}

extern "C" int mkdir(const char* path, mode_t mode) {
  static const auto real = Real<int (*)(const char*, mode_t)>("mkdir");
  const int made = real(path, mode);
  // The error is kept across the stop: the start goes on as if it had not been stopped.
  const int error = errno;
  if (Is_Lock_Folder(path)) Pass(Mkdir);
  errno = error;
  return made;
}
