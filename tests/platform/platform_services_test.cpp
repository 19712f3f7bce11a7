// The small services: program folder, file test, random fractions and the end of the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/instance_lock.h"
#include "platform/qt_platform.h"

namespace {

TEST(ProgramFolderTest, IsTheFolderOfTheRunningProgramWithoutATrailingSeparator) {
  QtPlatform platform;
  const std::string folder = platform.programFolder();
  EXPECT_EQ(
      std::filesystem::path(folder),
      std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).parent_path());
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
}

TEST(FileTestTest, FindsRegularFilesOnly) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  std::ofstream(base + "/pmd.ini") << "[COMLEVEL]\n";
  std::filesystem::create_directory(base + "/folder.ini");
  std::filesystem::create_symlink(base + "/pmd.ini", base + "/link.ini");
  QtPlatform platform;
  EXPECT_TRUE(platform.fileTest(base + "/pmd.ini"));
  EXPECT_TRUE(platform.fileTest(base + "/link.ini"));
  EXPECT_FALSE(platform.fileTest(base + "/folder.ini"));
  EXPECT_FALSE(platform.fileTest(base + "/missing.ini"));
  EXPECT_FALSE(platform.fileTest(""));
}

TEST(RandomFractionTest, StaysInTheHalfOpenUnitRangeAndSpreadsOverIt) {
  QtPlatform platform;
  platform.seedRandom();
  std::set<int> tenths;
  for (int i = 0; i < 10000; ++i) {
    const double r = platform.randomFraction();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    tenths.insert(static_cast<int>(r * 10));
  }
  EXPECT_EQ(tenths.size(), 10u);
}

TEST(RandomFractionTest, SeedingTwiceGivesDifferentDraws) {
  QtPlatform a, b;
  a.seedRandom();
  b.seedRandom();
  std::vector<double> da, db;
  for (int i = 0; i < 8; ++i) {
    da.push_back(a.randomFraction());
    db.push_back(b.randomFraction());
  }
  EXPECT_NE(da, db);
}

TEST(EndProgramDeathTest, EndsAtOnceWithSuccessFlushingOutputAndFreeingTheLock) {
  QTemporaryDir dir;
  const std::string out = dir.filePath(QStringLiteral("out.txt")).toStdString();
  const QString lock_file = InstanceLock(dir.path()).File_Name();
  EXPECT_EXIT(
      {
        QtPlatform platform(1.0, dir.path());
        if (platform.previousInstance()) std::fputs("lock not taken\n", stderr);
        if (!QFileInfo::exists(lock_file)) std::fputs("no lock file\n", stderr);
        std::FILE* f = std::fopen(out.c_str(), "w");
        std::fputs("buffered", f);  // still in the stream's buffer
        platform.endProgram();
        std::fputs("ran on after the end\n", stderr);
      },
      testing::ExitedWithCode(0),
      testing::AllOf(testing::Not(testing::HasSubstr("lock not taken")),
                     testing::Not(testing::HasSubstr("no lock file")),
                     testing::Not(testing::HasSubstr("ran on after the end"))));
  QFile written(QString::fromStdString(out));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("buffered"));
  EXPECT_FALSE(QFileInfo::exists(lock_file));
}

}  // namespace
