// The single-instance test: a second copy is refused while the first runs, also in another
// process; a copy killed without cleaning up does not keep the next one out, whatever process
// now has its number; the lock's place is the player's own, and a place that cannot hold it
// does not keep the program from starting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/instance_lock.h"
#include "platform/qt_platform.h"
#include "scoped_variable.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

class InstanceLockTest : public testing::Test {
 protected:
  // Starts the probe; with hold it keeps the lock until it is killed or its input closes.
  // The probe asks in place, or in the test's folder when place is empty.
  std::unique_ptr<QProcess> Start_Probe(bool hold, const QString& place = QString()) {
    auto probe = std::make_unique<QProcess>();
    QStringList args{place.isEmpty() ? folder.path() : place};
    if (hold) args << QStringLiteral("hold");
    probe->start(QStringLiteral(INSTANCE_PROBE), args);
    EXPECT_TRUE(probe->waitForStarted());
    return probe;
  }

  // The probe's answer: "first" or "previous".
  static std::string Answer_Of(QProcess& probe) {
    while (!probe.canReadLine()) {
      if (!probe.waitForReadyRead(10000)) return "no answer";
    }
    return probe.readLine().trimmed().toStdString();
  }

  std::string Probe_Once(const QString& place = QString()) {
    auto probe = Start_Probe(false, place);
    const std::string answer = Answer_Of(*probe);
    // A probe that has already ended is not waited for: QProcess would call that a failure.
    EXPECT_TRUE(probe->state() == QProcess::NotRunning || probe->waitForFinished());
    return answer;
  }

  QTemporaryDir folder;
};

TEST_F(InstanceLockTest, SecondCopyInAnotherProcessIsRefusedWhileTheFirstRuns) {
  auto first = Start_Probe(true);
  ASSERT_EQ(Answer_Of(*first), "first");
  EXPECT_EQ(Probe_Once(), "previous");
  EXPECT_EQ(Probe_Once(), "previous");
  first->closeWriteChannel();
  ASSERT_TRUE(first->waitForFinished());
  EXPECT_EQ(Probe_Once(), "first") << "a copy that ended normally kept its lock";
}

TEST_F(InstanceLockTest, LockOfAKilledCopyIsTakenOver) {
  auto first = Start_Probe(true);
  ASSERT_EQ(Answer_Of(*first), "first");
  const QString lock_file = InstanceLock(folder.path()).File_Name();
  first->kill();
  ASSERT_TRUE(first->waitForFinished());
  ASSERT_TRUE(QFileInfo::exists(lock_file)) << "the killed copy left no lock behind";
  EXPECT_EQ(Probe_Once(), "first");
}

TEST_F(InstanceLockTest, HolderKeepsItsLockForItsWholeLife) {
  QtPlatform first(1.0, folder.path());
  EXPECT_FALSE(first.Previous_Instance());
  EXPECT_FALSE(first.Previous_Instance()) << "asking again refused the copy that holds the lock";
  {
    QtPlatform second(1.0, folder.path());
    EXPECT_TRUE(second.Previous_Instance());
  }
  EXPECT_EQ(Probe_Once(), "previous");
}

// The file a copy of the program leaves when it is killed, as QLockFile writes it, but naming
// process number pid and program name program: what a crashed copy left when a later process
// (after a restart, when numbers are handed out again) has its number.
QByteArray Left_Lock_Text(qint64 pid, const QString& program) {
  QTemporaryDir scratch;
  QLockFile own(scratch.filePath(QStringLiteral("own.lock")));
  EXPECT_TRUE(own.tryLock(0));
  QFile written(own.fileName());
  EXPECT_TRUE(written.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = written.readAll().split('\n');
  written.close();
  own.unlock();
  EXPECT_GE(lines.size(), 3);
  if (lines.size() < 3) return {};
  lines[0] = QByteArray::number(pid);
  lines[1] = program.toUtf8();
  return lines.join('\n');
}

void Write_File(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(text), text.size());
}

struct ReusedNumberCase {
  const char* name;
  bool this_process;  // the number is this test's own; otherwise that of another running probe
};

class ReusedNumberTest : public InstanceLockTest,
                         public testing::WithParamInterface<ReusedNumberCase> {};

TEST_P(ReusedNumberTest, LockLeftUnderANumberThatRunsAgainIsTakenOver) {
  std::unique_ptr<QProcess> other;
  QTemporaryDir elsewhere;
  qint64 pid = QCoreApplication::applicationPid();
  QString program;
  if (GetParam().this_process) {
    program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  } else {
    // A probe that holds a lock of its own elsewhere: it runs, under the program's name, but
    // holds nothing here.
    other = std::make_unique<QProcess>();
    other->start(QStringLiteral(INSTANCE_PROBE), {elsewhere.path(), QStringLiteral("hold")});
    ASSERT_TRUE(other->waitForStarted());
    ASSERT_EQ(Answer_Of(*other), "first");
    pid = other->processId();
    program = QFileInfo(QStringLiteral(INSTANCE_PROBE)).completeBaseName();
  }
  InstanceLock lock(folder.path());
  Write_File(lock.File_Name(), Left_Lock_Text(pid, program));
  {
    // The file reads as the lock of a running copy by QLockFile's own rule.
    QLockFile plain(lock.File_Name());
    plain.setStaleLockTime(0);
    qint64 named = 0;
    QString host, app;
    ASSERT_TRUE(plain.getLockInfo(&named, &host, &app));
    ASSERT_EQ(named, pid);
    ASSERT_FALSE(plain.tryLock(0)) << "Qt's own rule already takes this lock over";
  }
  EXPECT_FALSE(lock.Held_Elsewhere());
  EXPECT_EQ(Probe_Once(), "previous") << "the lock taken over is not held";
  if (other) {
    other->closeWriteChannel();
    other->waitForFinished();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReusedNumberTest,
                         testing::Values(ReusedNumberCase{"ThisProcess", true},
                                         ReusedNumberCase{"AnotherRunningCopy", false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct LeftFileCase {
  const char* name;
  const char* text;
  qint64 age_s;  // how long ago the file was last written
  bool taken_over;
};

class LeftFileTest : public InstanceLockTest, public testing::WithParamInterface<LeftFileCase> {};

// A file that does not say whose lock it is (a copy killed while writing it, a full disk) is
// taken over once it is old enough not to be one that another copy is making right now.
TEST_P(LeftFileTest, FileThatNamesNoOwnerIsTakenOverUnlessJustMade) {
  InstanceLock lock(folder.path());
  Write_File(lock.File_Name(), GetParam().text);
  {
    QFile file(lock.File_Name());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-GetParam().age_s),
                                 QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(lock.Held_Elsewhere(), !GetParam().taken_over);
  EXPECT_EQ(Probe_Once(), "previous");
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftFileTest,
                         testing::Values(LeftFileCase{"EmptyAnHourOld", "", 3600, true},
                                         LeftFileCase{"GarbageAMinuteOld", "garbage\n", 60, true},
                                         LeftFileCase{"EmptyJustMade", "", 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Where the lock cannot be made the program starts without one: it is refused only for a copy
// that holds the lock.
struct NoLockPlaceCase {
  const char* name;
  bool under_a_file;  // the folder would be inside a plain file: it cannot be made
  bool read_only;     // the folder is there but cannot be written (by anyone but root)
};

class NoLockPlaceTest : public InstanceLockTest,
                        public testing::WithParamInterface<NoLockPlaceCase> {};

TEST_P(NoLockPlaceTest, FolderThatCannotHoldTheLockStillLetsTheProgramStart) {
  QString place = folder.filePath(QStringLiteral("locks"));
  if (GetParam().under_a_file) {
    Write_File(folder.filePath(QStringLiteral("plain")), "x");
    place = folder.filePath(QStringLiteral("plain/locks"));
  }
  ASSERT_TRUE(GetParam().under_a_file || QDir().mkpath(place));
  if (GetParam().read_only) {
    ASSERT_TRUE(QFile::setPermissions(place, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  InstanceLock lock(place);
  EXPECT_FALSE(lock.Held_Elsewhere());
  QFile::setPermissions(place,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoLockPlaceTest,
                         testing::Values(NoLockPlaceCase{"CannotBeMade", true, false},
                                         NoLockPlaceCase{"CannotBeWritten", false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

#ifndef _WIN32
// A file at the lock's place that is not a plain file of the player's is no lock: another user
// could have put it there, or a link to one of the player's files.
struct ForeignFileCase {
  const char* name;
  bool link;              // a link to a file of the player's; otherwise a file of another user
  bool folder_read_only;  // the player cannot remove it
};

class ForeignFileTest : public InstanceLockTest,
                        public testing::WithParamInterface<ForeignFileCase> {};

TEST_P(ForeignFileTest, FileThePlayerDoesNotOwnIsNoLock) {
  const QString target = folder.filePath(QStringLiteral("target"));
  const QString place = folder.filePath(QStringLiteral("locks"));
  ASSERT_TRUE(QDir().mkpath(place));
  InstanceLock lock(place);
  if (GetParam().link) {
    Write_File(target, "the player's own file\n");
    ASSERT_TRUE(QFile::link(target, lock.File_Name()));
  } else {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    Write_File(lock.File_Name(), "garbage\n");
    ASSERT_EQ(chown(QFile::encodeName(lock.File_Name()).constData(), 65534, 65534), 0);
  }
  if (GetParam().folder_read_only) {
    ASSERT_TRUE(QFile::setPermissions(place, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  EXPECT_FALSE(lock.Held_Elsewhere());
  if (!GetParam().folder_read_only || geteuid() == 0) {
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(lock.File_Name()).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_uid, geteuid()) << "the lock is not the player's own file";
    EXPECT_EQ(Probe_Once(place), "previous");
  }
  if (GetParam().link) {
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the player's own file\n"));
  }
  QFile::setPermissions(place,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForeignFileTest,
                         testing::Values(ForeignFileCase{"LinkToTheirFile", true, false},
                                         ForeignFileCase{"OtherUsersFile", false, false},
                                         ForeignFileCase{"LinkThatCannotBeRemoved", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The lock's folder: the runtime folder only when it is the player's alone.
enum class Runtime { Unset, Own, Relative, GroupWritable, OtherUsers, PlainFile };

struct LockFolderCase {
  const char* name;
  Runtime runtime;
  bool in_runtime;  // the lock goes to the runtime folder; otherwise to the settings folder
};

class LockFolderTest : public testing::TestWithParam<LockFolderCase> {
 protected:
  // XDG_RUNTIME_DIR as the case has it.
  QByteArray Runtime_Folder() {
    const QString own = scratch.filePath(QStringLiteral("runtime"));
    QDir().mkpath(own);
    QFile::setPermissions(own,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    switch (GetParam().runtime) {
      case Runtime::Unset:
        return {};
      case Runtime::Own:
        return QFile::encodeName(own);
      case Runtime::Relative:
        return "runtime";
      case Runtime::GroupWritable:
        chmod(QFile::encodeName(own).constData(), 0770);
        return QFile::encodeName(own);
      case Runtime::OtherUsers:
        // Root gives the folder away; anyone else takes the root folder, which is root's.
        if (geteuid() != 0) return "/";
        EXPECT_EQ(chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
        return QFile::encodeName(own);
      case Runtime::PlainFile: {
        const QString plain = scratch.filePath(QStringLiteral("plain"));
        QFile file(plain);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFile::encodeName(plain);
      }
    }
    return {};
  }

  QTemporaryDir scratch;
};

TEST_P(LockFolderTest, RuntimeFolderOnlyWhenItIsThePlayersAlone) {
  const QByteArray runtime = Runtime_Folder();
  ScopedVariable variable("XDG_RUNTIME_DIR", runtime.isEmpty() ? nullptr : runtime.constData());
  const QString settings = scratch.filePath(QStringLiteral("settings"));
  EXPECT_EQ(Lock_Folder(settings), GetParam().in_runtime ? QFile::decodeName(runtime) : settings);
}

INSTANTIATE_TEST_SUITE_P(Cases, LockFolderTest,
                         testing::Values(LockFolderCase{"Own", Runtime::Own, true},
                                         LockFolderCase{"Unset", Runtime::Unset, false},
                                         LockFolderCase{"Relative", Runtime::Relative, false},
                                         LockFolderCase{"GroupWritable", Runtime::GroupWritable,
                                                        false},
                                         LockFolderCase{"OtherUsers", Runtime::OtherUsers, false},
                                         LockFolderCase{"PlainFile", Runtime::PlainFile, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The program's own lock, with no folder given, lives in the runtime folder or else in the
// per-user settings folder: never in the shared temporary folder.
TEST(ProgramLockTest, LivesInTheRuntimeFolderElseTheSettingsFolder) {
  QTemporaryDir scratch;
  const QString runtime = scratch.filePath(QStringLiteral("runtime"));
  ASSERT_TRUE(QDir().mkpath(runtime));
  ASSERT_TRUE(QFile::setPermissions(
      runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  const QByteArray config = QFile::encodeName(scratch.filePath(QStringLiteral("config")));
  ScopedVariable config_home("XDG_CONFIG_HOME", config.constData());
  const QByteArray runtime_name = QFile::encodeName(runtime);
  for (const bool with_runtime : {true, false}) {
    ScopedVariable variable("XDG_RUNTIME_DIR", with_runtime ? runtime_name.constData() : nullptr);
    const QString expected =
        QDir(with_runtime ? runtime
                          : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("pairmind.lock"));
    ASSERT_TRUE(expected.startsWith(scratch.path()));
    QtPlatform platform;
    EXPECT_FALSE(platform.Previous_Instance());
    EXPECT_TRUE(QFileInfo(expected).isFile()) << "no lock at " << expected.toStdString();
  }
}
#endif

}  // namespace
