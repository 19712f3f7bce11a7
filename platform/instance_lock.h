// The per-user lock that tells a second copy of the program that one is already running.
#pragma once

#include <QLockFile>
#include <QString>

// A lock file in the user's temporary folder, held from the first successful test to the end
// of the program. A copy that crashed leaves its file behind; its process is gone, so the next
// copy takes the lock over instead of being refused for ever.
class InstanceLock {
 public:
  // The lock for this user in folder (the temporary folder when empty).
  explicit InstanceLock(const QString& folder = QString());

  // True when another running copy holds the lock; otherwise this copy holds it from now on.
  bool Held_Elsewhere();
  // Gives the lock up, for an end of the program that runs no destructors.
  void Release();

  QString File_Name() const { return lock_.fileName(); }

 private:
  QLockFile lock_;
};
