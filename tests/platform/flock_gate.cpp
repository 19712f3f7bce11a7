// Loaded into a start of the program (LD_PRELOAD) to stop it at its first flock() until the test
// lets it go on: a start preempted between opening the lock file and locking it.
#include <dlfcn.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<bool> stopped_once{false};

}  // namespace

// Says "flock" on its output, then waits for one byte on its input before locking.
extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static const auto real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  if (!stopped_once.exchange(true)) {
    static constexpr char said[] = "flock\n";
    if (write(STDOUT_FILENO, said, sizeof said - 1) < 0) return -1;
    char go = 0;
    if (read(STDIN_FILENO, &go, 1) < 0) return -1;
  }
  return real(fd, operation);
}
