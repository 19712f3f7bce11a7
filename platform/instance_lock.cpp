// The per-user lock that tells a second copy of the program that one is already running.
#include "platform/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// Each user has a lock of their own. On Windows the temporary folder is already the user's
// own; elsewhere it is shared, and the name carries the user's number, not the name, which
// could be spoofed from the environment.
QString Lock_Name() {
#ifdef Q_OS_WIN
  return QStringLiteral("pairmind.lock");
#else
  return QStringLiteral("pairmind-%1.lock").arg(getuid());
#endif
}

QString Lock_Path(const QString& folder) {
  const QString dir =
      folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : folder;
  return QDir(dir).filePath(Lock_Name());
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
