// The per-user lock that tells a second copy of the program that one is already running.
#include "platform/instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A lock file younger than this that does not yet say whose it is may be the one another copy is
// making at this very moment.
constexpr qint64 Making_Time_Ms = 2000;

bool Is_Fresh(const QString& file) {
  const qint64 age = QFileInfo(file).lastModified().msecsTo(QDateTime::currentDateTime());
  return age > -Making_Time_Ms && age < Making_Time_Ms;
}

}  // namespace

InstanceLock::InstanceLock(const QString& folder)
    : folder_(folder), lock_(QDir(folder).filePath(QStringLiteral("pairmind.lock"))) {
  // The lock is stale only when its process is gone; a long-running copy keeps it however old.
  lock_.setStaleLockTime(0);
}

bool InstanceLock::Held_Elsewhere() {
  if (lock_.isLocked()) return false;
  // A folder that cannot be made shows in the lock's error below.
  QDir().mkpath(folder_);
  if (!Clear_Foreign_File()) return false;
  if (!lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError && Take_Over()) {
    lock_.tryLock(0);
  }
  if (lock_.isLocked()) return false;
  // A folder that cannot hold the lock must not keep the program from starting at all.
  return lock_.error() == QLockFile::LockFailedError;
}

void InstanceLock::Release() { lock_.unlock(); }

// A file at the lock's place that is not a plain file of the player's own was put there by
// someone else (or is a link to somewhere else): it is no lock, and is removed. False when it
// stays, and the program then runs without a lock rather than be kept out by it. On Windows the
// per-user temporary folder is closed to other users.
bool InstanceLock::Clear_Foreign_File() {
#ifdef Q_OS_WIN
  return true;
#else
  struct stat status {};
  const QByteArray path = QFile::encodeName(lock_.fileName());
  if (lstat(path.constData(), &status) != 0) return true;
  if (S_ISREG(status.st_mode) && status.st_uid == geteuid()) return true;
  return unlink(path.constData()) == 0;
#endif
}

// QLockFile keeps a lock while a process of the number written in it runs under the program's
// name. After a restart (of the system, or of Wine's server, which hands out the same small
// numbers again) that number can belong to another copy of the program, or to this very one,
// and the lock would be kept for ever. Whether the owner is gone is known from the file itself:
// the owner holds it open without sharing it for deletion (Windows) or holds its file lock
// (elsewhere) until it ends, however it ends, and QLockFile's removal of a stale file succeeds
// only when nothing holds it. A file still being made is left alone: its maker may not hold it
// yet.
bool InstanceLock::Take_Over() {
  qint64 pid = 0;
  QString host;
  QString program;
  if (!lock_.getLockInfo(&pid, &host, &program) && Is_Fresh(lock_.fileName())) return false;
  return lock_.removeStaleLockFile();
}

QString Lock_Folder([[maybe_unused]] const QString& settings_folder) {
#ifdef Q_OS_WIN
  return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat status {};
  if (runtime.startsWith('/') && stat(runtime.constData(), &status) == 0 &&
      S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
      (status.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
    return QFile::decodeName(runtime);
  }
  return settings_folder;
#endif
}
