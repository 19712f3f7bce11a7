// The settings file's place on this system's own folders, for a player who cannot write into the
// program's folder (a copy installed into a system folder): it goes to the player's folder and a
// Save there is what the next start of the program reads.
//
// Each start is a process of its own, this program run as "--start [level]": it finds the file as
// the program does at start-up, prints its path and its level, and saves the level when given.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <iostream>
#include <string>

#include "platform/qt_platform.h"
#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "settings/settings_keys.h"

namespace {

constexpr char Start_Flag[] = "--start";

int Start(const QStringList& args) {
  QtPlatform platform;
  const std::string path = Init_Ini(
      platform.Program_Folder(), [&](const std::string& p) { return platform.File_Test(p); },
      platform.User_Settings_Folder());
  std::cout << path << '\n' << Get_Ini(path, Level_Section, Level_Key) << '\n';
  if (args.size() > 2) Put_Ini(path, Level_Section, Level_Key, args.at(2).toStdString());
  return 0;
}

struct Started {
  std::string path;
  std::string level;
};

// One start of the program as a process of its own.
Started Start_Program(const QStringList& extra) {
  QProcess process;
  process.start(QCoreApplication::applicationFilePath(), QStringList{Start_Flag} + extra);
  EXPECT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
  EXPECT_EQ(process.exitCode(), 0);
  const QStringList lines =
      QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
  if (lines.size() < 2) return {};
  return {lines.at(0).trimmed().toStdString(), lines.at(1).trimmed().toStdString()};
}

TEST(SettingsPlaceOnThisSystem, UnwritableProgramFolderKeepsTheSettingsInThePlayersFolder) {
  QtPlatform platform;
  const QString program_folder = QString::fromStdString(platform.Program_Folder());
  {
    QFile probe(QDir(program_folder).filePath(QStringLiteral("probe.tmp")));
    const bool written = probe.open(QIODevice::WriteOnly);
    if (written) probe.remove();
    ASSERT_FALSE(written) << "the program's folder can be written: run this as an ordinary user";
  }
  const std::string user_file = Ini_Path(platform.User_Settings_Folder());

  const Started first = Start_Program({QStringLiteral("5")});
  EXPECT_EQ(first.path, user_file);
  EXPECT_EQ(first.level, First_Run_Level);

  const Started second = Start_Program({});
  EXPECT_EQ(second.path, user_file);
  EXPECT_EQ(second.level, "5") << "the Save of the first start was lost";

  EXPECT_FALSE(QFile::exists(QDir(program_folder).filePath(QString::fromUtf8(Ini_Name))));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("pairmind"));
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1 && args.at(1) == QLatin1String(Start_Flag)) return Start(args);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
