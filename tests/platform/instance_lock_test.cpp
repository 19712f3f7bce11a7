// The single-instance test: a second copy is refused while the first runs, also in another
// process, and a copy killed without cleaning up does not keep the next one out.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/instance_lock.h"
#include "platform/qt_platform.h"

namespace {

class InstanceLockTest : public testing::Test {
 protected:
  // Starts the probe; with hold it keeps the lock until it is killed or its input closes.
  std::unique_ptr<QProcess> Start_Probe(bool hold) {
    auto probe = std::make_unique<QProcess>();
    QStringList args{folder.path()};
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

  std::string Probe_Once() {
    auto probe = Start_Probe(false);
    const std::string answer = Answer_Of(*probe);
    EXPECT_TRUE(probe->waitForFinished());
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

}  // namespace
