// What the program makes for itself gets its owner's bits from the moment it exists, whatever
// the umask.
#include "settings/owner_bits.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// One at a time: two that overlapped could each restore the other's narrowed umask for good.
std::mutex& Umask_Change() {
  static std::mutex change;
  return change;
}

}  // namespace

// The umask is the whole process's, and reading it means setting it: a file that another thread
// makes meanwhile may get its owner's bits besides those it would have had (and, for the moment
// of 077, lose a group's or others' bit), but never gets a group's or others' bit it would not
// have had, so it is no less private than it would be.
OwnerBitsKept::OwnerBitsKept() : held_(Umask_Change()) {
#ifndef _WIN32
  const mode_t old = umask(077);
  if ((old & 077) != 077) umask(old & 077);
  saved_ = old;
#endif
}

OwnerBitsKept::~OwnerBitsKept() {
#ifndef _WIN32
  umask(static_cast<mode_t>(saved_));
#endif
}
