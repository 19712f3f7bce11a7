// The per-user lock that tells a second copy of the program that one is already running.
#pragma once

#include <QString>

// A lock on a file in a folder of the player's own, held from the first successful test to the
// end of the program. The system gives the lock up when its holder ends, however it ends, so a
// file that a killed copy left is locked again by the next start whatever it holds, whatever its
// date or mode. A file that is locked is never removed by a start that does not hold it: a start
// that locks checks that its file is still the one at the lock's place, and tries again if not.
class InstanceLock {
 public:
  // The lock for this user in folder, which is made when it is missing.
  explicit InstanceLock(const QString& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when another running copy holds the lock; otherwise this copy holds it from now on, or,
  // where the folder cannot hold a lock, runs without one.
  bool Held_Elsewhere();
  // Gives the lock up and removes its file, for an end of the program that runs no destructors.
  void Release();

  QString File_Name() const { return file_; }

 private:
  enum class Outcome { Taken, Held, No_Place, Again };
  Outcome Try_Once();
  Outcome Clear_Place();

  QString folder_;
  QString file_;
#ifdef Q_OS_WIN
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

// Where this user's lock lives, from who the player is and never from the environment, so every
// start of the same user finds the same lock: on Windows "pairmind" in the roaming application
// data folder of the player's profile (the per-user settings folder); elsewhere
// ".config/pairmind" in the home that the user database gives the effective user.
QString Lock_Folder();
// The same below the given home, a folder of the player's own.
QString Lock_Folder_In(const QString& home);
