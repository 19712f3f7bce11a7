// The per-user lock that tells a second copy of the program that one is already running.
#pragma once

#include <QLockFile>
#include <QString>

// A lock file in a folder only the player writes, held from the first successful test to the end
// of the program. A copy that crashed leaves its file behind, but nothing holds the file open any
// more, so the next copy takes it over instead of being refused for ever.
class InstanceLock {
 public:
  // The lock for this user in folder, which is made when it is missing.
  explicit InstanceLock(const QString& folder);

  // True when another running copy holds the lock; otherwise this copy holds it from now on, or,
  // where the folder cannot hold a lock, runs without one.
  bool Held_Elsewhere();
  // Gives the lock up, for an end of the program that runs no destructors.
  void Release();

  QString File_Name() const { return lock_.fileName(); }

 private:
  bool Clear_Foreign_File();
  bool Take_Over();

  QString folder_;
  QLockFile lock_;
};

// Where this user's lock lives: on Windows the per-user temporary folder; elsewhere
// $XDG_RUNTIME_DIR when it is a folder of the player's own that no one else may write, else the
// per-user settings folder settings_folder.
QString Lock_Folder(const QString& settings_folder);
