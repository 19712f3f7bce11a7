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
#include <optional>
#include <set>

#include "platform/instance_lock.h"
#include "platform/qt_platform.h"
#include "scoped_variable.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

TEST(ProgramFolderTest, IsTheFolderOfTheRunningProgramWithoutATrailingSeparator) {
  QtPlatform platform;
  const std::string folder = platform.Program_Folder();
  EXPECT_EQ(
      std::filesystem::path(folder),
      std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).parent_path());
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
}

#ifdef _WIN32
// On Windows the folder is "pairmind" in the player's roaming application data, the folder the
// system also gives in APPDATA.
TEST(UserSettingsFolderTest, IsThePairmindFolderOfTheRoamingApplicationData) {
  const QString app_data = qEnvironmentVariable("APPDATA");
  ASSERT_FALSE(app_data.isEmpty());
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QStringLiteral("pairmind"));
  QtPlatform platform;
  const std::string folder = platform.User_Settings_Folder();
  QCoreApplication::setApplicationName(name);
  EXPECT_EQ(folder, QDir::toNativeSeparators(app_data).toStdString() + "\\pairmind");
}
#else
enum class Home { Set, Empty, Unset };

struct UserFolderCase {
  const char* name;
  Home home;                // HOME: the temporary folder, the empty text, or not set
  const char* config_home;  // XDG_CONFIG_HOME below the temporary folder; null: not set
  bool users_home;          // expected below the user database's home, not the temporary folder
  const char* expected;
};

void PrintTo(const UserFolderCase& c, std::ostream* out) { *out << c.name; }

class UserSettingsFolderTest : public testing::TestWithParam<UserFolderCase> {};

// The program is named "pairmind", with no organisation: the folder is "pairmind" in the
// user's configuration folder, ~/.config unless XDG_CONFIG_HOME says otherwise. Without HOME,
// ~ is the home that the user database gives, where the single-instance lock is too.
TEST_P(UserSettingsFolderTest, IsThePairmindFolderOfTheUsersConfiguration) {
  const UserFolderCase& c = GetParam();
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  const QByteArray home_value = c.home == Home::Set ? dir.path().toLocal8Bit() : QByteArray("");
  const ScopedVariable home("HOME", c.home == Home::Unset ? nullptr : home_value.constData());
  const std::string config_home = c.config_home ? base + c.config_home : std::string();
  const ScopedVariable xdg("XDG_CONFIG_HOME", c.config_home ? config_home.c_str() : nullptr);
  const struct passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QStringLiteral("pairmind"));
  QtPlatform platform;
  const std::string folder = platform.User_Settings_Folder();
  QCoreApplication::setApplicationName(name);
  EXPECT_EQ(folder, (c.users_home ? std::string(user->pw_dir) : base) + c.expected);
  if (c.users_home) {
    EXPECT_EQ(QString::fromStdString(folder), Lock_Folder());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserSettingsFolderTest,
    testing::Values(UserFolderCase{"DefaultInHome", Home::Set, nullptr, false, "/.config/pairmind"},
                    UserFolderCase{"XdgConfigHome", Home::Set, "/settings", false,
                                   "/settings/pairmind"},
                    UserFolderCase{"NoHome", Home::Unset, nullptr, true, "/.config/pairmind"},
                    UserFolderCase{"EmptyHome", Home::Empty, nullptr, true, "/.config/pairmind"},
                    UserFolderCase{"XdgConfigHomeNoHome", Home::Unset, "/settings", false,
                                   "/settings/pairmind"}),
    [](const auto& test) { return std::string(test.param.name); });
#endif

TEST(FileTestTest, FindsRegularFilesOnly) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  std::ofstream(base + "/pmd.ini") << "[COMLEVEL]\n";
  std::filesystem::create_directory(base + "/folder.ini");
  QtPlatform platform;
  EXPECT_TRUE(platform.File_Test(base + "/pmd.ini"));
#ifndef _WIN32
  // A link to a file counts as the file. (Windows lets only a privileged user make one.)
  std::filesystem::create_symlink(base + "/pmd.ini", base + "/link.ini");
  EXPECT_TRUE(platform.File_Test(base + "/link.ini"));
#endif
  EXPECT_FALSE(platform.File_Test(base + "/folder.ini"));
  EXPECT_FALSE(platform.File_Test(base + "/missing.ini"));
  EXPECT_FALSE(platform.File_Test(""));
}

#ifdef _WIN32
// Plain files only, as the settings' first run has it: a hidden or system pmd.ini is not found,
// a read-only one is.
TEST(FileTestTest, HiddenAndSystemFilesAreNotFound) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  struct Case {
    const char* name;
    DWORD attributes;
    bool found;
  };
  for (const Case& c : {Case{"plain.ini", FILE_ATTRIBUTE_NORMAL, true},
                        Case{"read-only.ini", FILE_ATTRIBUTE_READONLY, true},
                        Case{"hidden.ini", FILE_ATTRIBUTE_HIDDEN, false},
                        Case{"system.ini", FILE_ATTRIBUTE_SYSTEM, false}}) {
    const std::string path = base + "/" + c.name;
    std::ofstream(path) << "[COMLEVEL]\n";
    ASSERT_TRUE(
        SetFileAttributesW(QString::fromStdString(path).toStdWString().c_str(), c.attributes));
    EXPECT_EQ(QtPlatform().File_Test(path), c.found) << c.name;
    SetFileAttributesW(QString::fromStdString(path).toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}
#endif

TEST(RandomFractionTest, StaysInTheHalfOpenUnitRangeAndSpreadsOverIt) {
  QtPlatform platform;
  platform.Seed_Random();
  std::set<int> tenths;
  for (int i = 0; i < 10000; ++i) {
    const double r = platform.Random_Fraction();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    tenths.insert(static_cast<int>(r * 10));
  }
  EXPECT_EQ(tenths.size(), 10u);
}

TEST(RandomFractionTest, SeedingTwiceGivesDifferentDraws) {
  QtPlatform a, b;
  a.Seed_Random();
  b.Seed_Random();
  std::vector<double> da, db;
  for (int i = 0; i < 8; ++i) {
    da.push_back(a.Random_Fraction());
    db.push_back(b.Random_Fraction());
  }
  EXPECT_NE(da, db);
}

TEST(EndProgramDeathTest, EndsAtOnceWithSuccessFlushingOutputAndFreeingTheLock) {
  // On Windows the dying copy is this program started again for this test alone, not a fork:
  // it takes the folder from the environment that it inherits instead of making its own.
  constexpr char inherited[] = "PAIRMIND_END_PROGRAM_FOLDER";
  std::optional<QTemporaryDir> own;
  if (!qEnvironmentVariableIsSet(inherited)) own.emplace();
  const ScopedVariable folder_variable(
      inherited, own ? own->path().toLocal8Bit().constData() : qgetenv(inherited).constData());
  const QDir dir(qEnvironmentVariable(inherited));
  const std::string out = dir.filePath(QStringLiteral("out.txt")).toStdString();
  const QString lock_file = InstanceLock(dir.path()).File_Name();
  EXPECT_EXIT(
      {
        QtPlatform platform(1.0, dir.path());
        if (platform.Previous_Instance()) std::fputs("lock not taken\n", stderr);
        if (!QFileInfo::exists(lock_file)) std::fputs("no lock file\n", stderr);
        std::FILE* f = std::fopen(out.c_str(), "w");
        std::fputs("buffered", f);  // still in the stream's buffer
        platform.End_Program();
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
