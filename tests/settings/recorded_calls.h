// The system's fsync() and rename() as the code under test calls them, recorded in order while a
// RecordedCalls lives; a rename can be made to fail, as one over a file held open does on Windows.
#pragma once

#include <string>
#include <vector>

class RecordedCalls {
 public:
  RecordedCalls();
  RecordedCalls(const RecordedCalls&) = delete;
  RecordedCalls& operator=(const RecordedCalls&) = delete;
  ~RecordedCalls();

  // "fsync <path>" (the path that the descriptor's file or folder had) and
  // "rename <from> <to>", in the order they were made.
  std::vector<std::string> calls;
  // Every rename fails, with EBUSY, and is still recorded.
  bool fail_renames = false;
};
