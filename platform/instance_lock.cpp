// The per-user lock that tells a second copy of the program that one is already running.
#include "platform/instance_lock.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace {

QString Lock_Path(const QString& folder) {
  const QString dir =
      folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : folder;
  // The user's number, not the name: it cannot be spoofed from the environment.
  return QDir(dir).filePath(QStringLiteral("pairmind-%1.lock").arg(getuid()));
}

}  // namespace

InstanceLock::InstanceLock(const QString& folder) : lock_(Lock_Path(folder)) {
  // The lock is stale only when its process is gone; a long-running copy keeps it however old.
  lock_.setStaleLockTime(0);
}

bool InstanceLock::Held_Elsewhere() {
  if (lock_.isLocked() || lock_.tryLock(0)) return false;
  // A folder that cannot hold the lock must not keep the program from starting at all.
  return lock_.error() == QLockFile::LockFailedError;
}

void InstanceLock::Release() { lock_.unlock(); }
