// What the program makes for itself gets its owner's bits from the moment it exists, whatever
// the umask.
#pragma once

#include <mutex>

// While one lives, the umask keeps only its group's and others' bits: a file or folder made
// meanwhile is its owner's to read and write (and search) as soon as it is there, never after a
// chmod that another start could come before (under umask 0277 a plain mkdir or open leaves the
// owner a folder that cannot hold a file, or a file that its next open cannot write). Under an
// ordinary umask (022, 002, 077) nothing changes. Windows has no umask: nothing happens there.
// Kept around the one call that makes something, and never two at once in a thread.
class OwnerBitsKept {
 public:
  OwnerBitsKept();
  ~OwnerBitsKept();
  OwnerBitsKept(const OwnerBitsKept&) = delete;
  OwnerBitsKept& operator=(const OwnerBitsKept&) = delete;

 private:
  std::unique_lock<std::mutex> held_;
  [[maybe_unused]] unsigned saved_ = 0;  // the umask before; Windows has none
};
