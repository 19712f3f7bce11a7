// The single-instance test: a second copy is refused while the first runs, also in another
// process; a copy killed without cleaning up does not keep the next one out, whatever process
// now has its number; starts stopped between any two steps of taking or giving up the lock never
// run two at once; the lock's place is the player's own, made so under any umask, and a place
// that cannot hold it does not keep the program from starting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <set>
#include <string>

#include "platform/instance_lock.h"
#include "platform/qt_platform.h"
#include "scoped_variable.h"

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/other_user.h"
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

TEST_F(InstanceLockTest, LockIsFreedWhenItsObjectGoes) {
  QString lock_file;
  {
    InstanceLock lock(folder.path());
    ASSERT_FALSE(lock.Held_Elsewhere());
    lock_file = lock.File_Name();
    ASSERT_EQ(Probe_Once(), "previous");
  }
  EXPECT_FALSE(QFileInfo::exists(lock_file)) << "the lock's file outlived its object";
  EXPECT_EQ(Probe_Once(), "first") << "the lock outlived its object";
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
  qint64 age_s;          // how long ago the file was last written; below 0, a time still to come
  bool own_permissions;  // otherwise as a file is made
  QFileDevice::Permissions permissions;  // the file's, with own_permissions
};

void PrintTo(const LeftFileCase& c, std::ostream* out) { *out << c.name; }

class LeftFileTest : public InstanceLockTest, public testing::WithParamInterface<LeftFileCase> {};

// Whatever a killed copy left (a file that names no owner, or names one, a file just made, one
// dated after the clock when the clock was set back, one without the owner's read or write bit
// when the copy ran under a umask like 0277), nothing holds it: the next start takes it over.
TEST_P(LeftFileTest, AnyFileThatNobodyHoldsIsTakenOver) {
  const LeftFileCase& c = GetParam();
  InstanceLock lock(folder.path());
  Write_File(lock.File_Name(), c.text);
  {
    QFile file(lock.File_Name());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.age_s),
                                 QFileDevice::FileModificationTime));
  }
  if (c.own_permissions) {
    ASSERT_TRUE(QFile::setPermissions(lock.File_Name(), c.permissions));
    // A file the system keeps from the owner's reading or writing is the case; one that still
    // opens for both would pass without the program's mending (root, and root under Wine with
    // the read-only attribute): the case then runs as an ordinary user instead
    // (platform_lock_unprivileged).
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(lock.File_Name());
    if ((QFileInfo(file).permissions() & own) != own && file.open(QIODevice::ReadWrite)) {
      GTEST_SKIP() << "this user opens a file whatever its permissions";
    }
  }
  EXPECT_FALSE(lock.Held_Elsewhere());
  EXPECT_EQ(Probe_Once(), "previous");
}

const LeftFileCase Left_File_Cases[] = {
    {"EmptyAnHourOld", "", 3600, false, {}},
    {"GarbageAMinuteOld", "garbage\n", 60, false, {}},
    {"EmptyJustMade", "", 0, false, {}},
    {"GarbageDatedAnHourAhead", "garbage\n", -3600, false, {}},
    {"EmptyDatedAMinuteAhead", "", -60, false, {}},
    {"EmptyDatedASecondAhead", "", -1, false, {}},
    {"ReadOnly", "garbage\n", 3600, true, QFileDevice::ReadOwner},
    {"WriteOnly", "", 3600, true, QFileDevice::WriteOwner},
#ifndef _WIN32
    // Windows has only the read-only attribute.
    {"NoPermissions", "", 0, true, {}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, LeftFileTest, testing::ValuesIn(Left_File_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

#ifndef _WIN32
// Two starts at once over a file that a killed copy left, or over a link someone put there: the
// late one is stopped at its first flock() (the system may preempt any start between any two of
// its steps) while the early one takes the lock; then the late one goes on. One of them runs.
struct RaceCase {
  const char* name;
  bool link;  // a link to a file of the player's; otherwise a left file an hour old
};

void PrintTo(const RaceCase& c, std::ostream* out) { *out << c.name; }

class InstanceLockStoppedTest : public InstanceLockTest {
 protected:
  // Starts the probe, holding, stopped at its first flock(), or at the stops named (see
  // flock_gate.cpp), until a line is written to it. The probe asks in place, or in the test's
  // folder when place is empty.
  void Start_Stopped_Probe(QProcess& probe, const char* stops = nullptr,
                           const QString& place = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FLOCK_GATE));
    if (stops != nullptr) environment.insert(QStringLiteral("PAIRMIND_GATE"), stops);
    // In the sanitized build the gate comes before the sanitizer's run time, which is fine here.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(INSTANCE_PROBE),
                {place.isEmpty() ? folder.path() : place, QStringLiteral("hold")});
    ASSERT_TRUE(probe.waitForStarted());
  }
};

class InstanceLockRaceTest : public InstanceLockStoppedTest,
                             public testing::WithParamInterface<RaceCase> {};

TEST_P(InstanceLockRaceTest, OnlyOneOfTwoStartsRuns) {
  const QString lock_file = InstanceLock(folder.path()).File_Name();
  if (GetParam().link) {
    const QString target = folder.filePath(QStringLiteral("target"));
    Write_File(target, "the player's own file\n");
    ASSERT_TRUE(QFile::link(target, lock_file));
  } else {
    Write_File(lock_file, "garbage\n");
    QFile file(lock_file);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
  }
  QProcess late;
  Start_Stopped_Probe(late);
  ASSERT_EQ(Answer_Of(late), "flock");

  auto early = Start_Probe(true);
  const std::string early_answer = Answer_Of(*early);
  late.write("\n");
  const std::multiset<std::string> answers{early_answer, Answer_Of(late)};
  EXPECT_EQ(answers, (std::multiset<std::string>{"first", "previous"}))
      << "early: " << early_answer;

  for (QProcess* probe : {&late, early.get()}) {
    probe->closeWriteChannel();
    EXPECT_TRUE(probe->waitForFinished());
  }
}

// A start stopped after opening the lock's file while its holder ends (and removes it) and a
// third start makes the lock anew: the stopped one, going on, locks a file that is no longer the
// lock, and must see that.
TEST_F(InstanceLockStoppedTest, StartThatOpenedTheFileOfAHolderThatEndedIsRefused) {
  auto holder = Start_Probe(true);
  ASSERT_EQ(Answer_Of(*holder), "first");
  QProcess late;
  Start_Stopped_Probe(late);
  ASSERT_EQ(Answer_Of(late), "flock");
  holder->closeWriteChannel();
  ASSERT_TRUE(holder->waitForFinished());
  auto third = Start_Probe(true);
  ASSERT_EQ(Answer_Of(*third), "first");
  late.write("\n");
  EXPECT_EQ(Answer_Of(late), "previous") << "two copies run at once";
  for (QProcess* probe : {&late, third.get()}) {
    probe->closeWriteChannel();
    EXPECT_TRUE(probe->waitForFinished());
  }
}

// A holder stopped while it gives its lock up, before it removes the file: the lock is still
// its own, so a start meanwhile is refused, and after it has gone one start runs at a time.
TEST_F(InstanceLockStoppedTest, StartWhileTheHolderRemovesItsFileIsRefused) {
  QProcess holder;
  Start_Stopped_Probe(holder, "unlink:1");
  ASSERT_EQ(Answer_Of(holder), "first");
  holder.write("end\n");
  ASSERT_EQ(Answer_Of(holder), "unlink");
  auto meanwhile = Start_Probe(true);
  const std::string meanwhile_answer = Answer_Of(*meanwhile);
  EXPECT_EQ(meanwhile_answer, "previous") << "a start took the lock that its holder still had";
  holder.write("\n");
  ASSERT_TRUE(holder.waitForFinished());
  auto after = Start_Probe(true);
  const std::string after_answer = Answer_Of(*after);
  const std::multiset<std::string> answers{meanwhile_answer, after_answer, Probe_Once()};
  EXPECT_EQ(answers, (std::multiset<std::string>{"first", "previous", "previous"}))
      << "two copies run at once";
  for (QProcess* probe : {meanwhile.get(), after.get()}) {
    probe->closeWriteChannel();
    EXPECT_TRUE(probe->waitForFinished());
  }
}

class InstanceLockLinkTest : public InstanceLockStoppedTest {
 protected:
  void SetUp() override {
    Write_File(target, "the player's own file\n");
    ASSERT_TRUE(QFile::link(target, InstanceLock(folder.path()).File_Name()));
  }
  // Once both starts have answered: one of them runs, and runs alone; the link's file is kept.
  void Expect_One_Runs(const std::string& early, const std::string& late) {
    EXPECT_EQ((std::multiset<std::string>{early, late}),
              (std::multiset<std::string>{"first", "previous"}))
        << "early: " << early << ", late: " << late;
    EXPECT_EQ(Probe_Once(), "previous") << "the copy that runs holds no lock";
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the player's own file\n"));
  }
  void End(std::initializer_list<QProcess*> probes) {
    for (QProcess* probe : probes) {
      probe->closeWriteChannel();
      EXPECT_TRUE(probe->waitForFinished());
    }
  }

  const QString target = folder.filePath(QStringLiteral("target"));
};

// An early start stopped as it clears a link from the lock's place, having looked at it and not
// yet removed it; a late start meanwhile must not clear the place too (and so make a lock that
// the early one then removes): it waits for the early one, or is refused.
TEST_F(InstanceLockLinkTest, StartWhileAnotherClearsThePlaceWaitsForIt) {
  QProcess early;
  Start_Stopped_Probe(early, "unlink:1");
  ASSERT_EQ(Answer_Of(early), "unlink");
  QProcess late;
  Start_Stopped_Probe(late, "blocked");
  // "blocked" once the late start waits for the early one; else its answer.
  const std::string late_said = Answer_Of(late);
  early.write("\n");
  const std::string early_answer = Answer_Of(early);
  Expect_One_Runs(early_answer, late_said == "blocked" ? Answer_Of(late) : late_said);
  End({&early, &late});
}

// An early start stopped once it has cleared the place and before it opens the lock anew; a late
// start that came to clear the place too finds it empty: it tries again, and one of the two runs,
// never one without the lock.
TEST_F(InstanceLockLinkTest, StartThatFindsThePlaceClearedTriesAgain) {
  QProcess late;
  Start_Stopped_Probe(late, "flock:1,open:2");
  ASSERT_EQ(Answer_Of(late), "flock");
  QProcess early;
  Start_Stopped_Probe(early, "open:2");
  ASSERT_EQ(Answer_Of(early), "open");
  late.write("\n");
  // "open" as the late start tries again; else its answer.
  const std::string late_said = Answer_Of(late);
  early.write("\n");
  const std::string early_answer = Answer_Of(early);
  late.write("\n");
  const std::string late_answer = late_said == "open" ? Answer_Of(late) : late_said;
  Expect_One_Runs(early_answer, late_answer);
  EXPECT_EQ(late_answer, "previous") << "the late start ran without the lock";
  End({&early, &late});
}

INSTANTIATE_TEST_SUITE_P(Cases, InstanceLockRaceTest,
                         testing::Values(RaceCase{"LeftFile", false}, RaceCase{"Link", true}),
                         [](const auto& test) { return std::string(test.param.name); });
#endif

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

#ifdef _WIN32
// The lock's place comes from the player's profile, not from the environment a start has.
TEST(LockFolderTest, SameInEveryEnvironment) {
  const QString place = Lock_Folder();
  ASSERT_FALSE(place.isEmpty());
  QTemporaryDir scratch;
  const QByteArray other = QFile::encodeName(QDir::toNativeSeparators(scratch.path()));
  const ScopedVariable temp("TEMP", other.constData());
  const ScopedVariable tmp("TMP", other.constData());
  const ScopedVariable local("LOCALAPPDATA", other.constData());
  const ScopedVariable roaming("APPDATA", other.constData());
  const ScopedVariable profile("USERPROFILE", other.constData());
  EXPECT_EQ(Lock_Folder(), place);
  EXPECT_TRUE(place.endsWith(QStringLiteral("/AppData/Roaming/pairmind"), Qt::CaseInsensitive))
      << place.toStdString();
  EXPECT_EQ(QtPlatform().Lock_File(), QDir(place).filePath(QStringLiteral("pairmind.lock")));
  EXPECT_FALSE(place.startsWith(scratch.path()));
}
#endif

#ifndef _WIN32
// The lock's folder and file, made under any umask, are the player's to write: under 0277 a
// plain mkdir leaves a folder that can never hold the lock, not even once the umask is 022
// again. Under an ordinary umask they keep the modes it gives.
struct UmaskCase {
  const char* name;
  mode_t umask;
  mode_t folder_mode;  // of each folder made, ".config" and ".config/pairmind"
  mode_t file_mode;
};

void PrintTo(const UmaskCase& c, std::ostream* out) { *out << c.name; }

class InstanceLockUmaskTest : public InstanceLockTest,
                              public testing::WithParamInterface<UmaskCase> {};

mode_t Mode_Of(const QString& path) {
  struct stat status {};
  return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST_P(InstanceLockUmaskTest, FolderAndFileMadeAreThePlayersToWrite) {
  const UmaskCase& c = GetParam();
  const QString home = folder.filePath(QStringLiteral("home"));
  ASSERT_TRUE(QDir().mkpath(home));
  const QString place = Lock_Folder_In(home);
  {
    const mode_t saved = umask(c.umask);
    InstanceLock lock(place);
    const bool held = lock.Held_Elsewhere();
    // The probe's start, with the same umask, is refused.
    const std::string other = Probe_Once(place);
    const mode_t left = umask(saved);
    // The umask is narrowed only while the folder and the file are made.
    EXPECT_EQ(left, c.umask);
    EXPECT_FALSE(held);
    EXPECT_EQ(Mode_Of(QDir(home).filePath(QStringLiteral(".config"))), c.folder_mode);
    EXPECT_EQ(Mode_Of(place), c.folder_mode);
    EXPECT_EQ(Mode_Of(lock.File_Name()), c.file_mode);
    EXPECT_EQ(other, "previous") << "the program runs without a lock";
  }
  // Later starts, with the umask back to what it was, still find a place for the lock.
  auto next = Start_Probe(true, place);
  EXPECT_EQ(Answer_Of(*next), "first");
  EXPECT_EQ(Probe_Once(place), "previous");
  next->closeWriteChannel();
  EXPECT_TRUE(next->waitForFinished());
}

INSTANTIATE_TEST_SUITE_P(Umasks, InstanceLockUmaskTest,
                         testing::Values(UmaskCase{"Umask022", 022, 0755, 0644},
                                         UmaskCase{"Umask002", 002, 0775, 0644},
                                         UmaskCase{"Umask077", 077, 0700, 0600},
                                         UmaskCase{"Umask0277", 0277, 0700, 0600}),
                         [](const auto& test) { return std::string(test.param.name); });

// Two first starts at once under umask 0277, the early one stopped just after it made the lock's
// folder: the late one finds that folder already the player's to write, and so the two share one
// lock. A folder that got its owner's bits only after it was made would be unwritable here, and
// the late start would run without a lock beside the early one.
TEST_F(InstanceLockStoppedTest, StartWhileAnotherMakesTheFolderUnderUmask0277NeverRunsAlone) {
  const QString home = folder.filePath(QStringLiteral("home"));
  ASSERT_TRUE(QDir().mkpath(QDir(home).filePath(QStringLiteral(".config"))));
  const QString place = Lock_Folder_In(home);
  // The probes take the umask as they start; the test itself goes on under its own.
  const mode_t saved = umask(0277);
  QProcess early;
  Start_Stopped_Probe(early, "mkdir:1", place);
  const std::string early_said = Answer_Of(early);
  auto late = Start_Probe(true, place);
  umask(saved);
  ASSERT_EQ(early_said, "mkdir");
  const std::string late_answer = Answer_Of(*late);
  // While the early start is still stopped, a copy that runs holds the lock.
  const std::string meanwhile = late_answer == "first" ? Probe_Once(place) : "previous";
  early.write("\n");
  const std::string early_answer = Answer_Of(early);
  EXPECT_EQ((std::multiset<std::string>{early_answer, late_answer}),
            (std::multiset<std::string>{"first", "previous"}))
      << "early: " << early_answer << ", late: " << late_answer;
  EXPECT_EQ(meanwhile, "previous") << "the late start runs without a lock";
  EXPECT_EQ(Probe_Once(place), "previous") << "the copy that runs holds no lock";
  for (QProcess* probe : {&early, late.get()}) {
    probe->closeWriteChannel();
    EXPECT_TRUE(probe->waitForFinished());
  }
}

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
    if (!OtherUser::Available()) {
      GTEST_SKIP() << "another user's file needs root or a second user (PAIRMIND_OTHER_USER)";
    }
    ASSERT_TRUE(
        OtherUser::Make_File(QFile::encodeName(lock.File_Name()).toStdString(), "garbage\n"));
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

// The lock's place comes from who the player is: every environment a start may have (a desktop
// session, sudo -u, cron, env -i, ssh without a login session) finds the same lock.
struct EnvironmentCase {
  const char* name;
  bool runtime;  // XDG_RUNTIME_DIR names a folder of the player's own
  bool home;     // HOME is set, to a folder of its own
  bool config;   // XDG_CONFIG_HOME is set, to a folder of its own
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class LockFolderTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LockFolderTest, SameInEveryEnvironment) {
  const EnvironmentCase& c = GetParam();
  QTemporaryDir scratch;
  const QString runtime = scratch.filePath(QStringLiteral("runtime"));
  ASSERT_TRUE(QDir().mkpath(runtime));
  ASSERT_TRUE(QFile::setPermissions(
      runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  const QByteArray runtime_name = QFile::encodeName(runtime);
  const QByteArray home_name = QFile::encodeName(scratch.filePath(QStringLiteral("home")));
  const QByteArray config_name = QFile::encodeName(scratch.filePath(QStringLiteral("config")));
  const struct passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const QString expected = QDir(QFile::decodeName(user->pw_dir))
                               .filePath(QStringLiteral(".config/pairmind/pairmind.lock"));

  const ScopedVariable runtime_variable("XDG_RUNTIME_DIR",
                                        c.runtime ? runtime_name.constData() : nullptr);
  const ScopedVariable home_variable("HOME", c.home ? home_name.constData() : nullptr);
  const ScopedVariable config_variable("XDG_CONFIG_HOME",
                                       c.config ? config_name.constData() : nullptr);
  EXPECT_EQ(Lock_Folder(), Lock_Folder_In(QFile::decodeName(user->pw_dir)));
  EXPECT_EQ(QtPlatform().Lock_File(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LockFolderTest,
                         testing::Values(EnvironmentCase{"Session", true, true, false},
                                         EnvironmentCase{"NoRuntimeFolder", false, true, false},
                                         EnvironmentCase{"NoHome", false, false, false},
                                         EnvironmentCase{"OtherHome", true, true, true},
                                         EnvironmentCase{"OtherConfigNoHome", false, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

#endif

}  // namespace
