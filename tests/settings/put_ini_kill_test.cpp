// A program killed in the middle of a settings write leaves the file whole, old or new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <string>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

namespace {

// A long comment makes each write take long enough for kills to land inside it.
const std::string Comment = "; " + std::string(200000, 'x') + "\r\n";

std::string Settings_With_Level(char level) {
  return Comment + "[COMLEVEL]\r\nLEVEL=" + level + "\r\n[KOUSYU]\r\nKOUSYU=0\r\n";
}

TEST(PutIniKill, FileStaysWholeWhenTheWriterIsKilled) {
  TempFolder folder;
  const std::string path = folder.file("pmd.ini");
  Write_Bytes(path, Settings_With_Level('1'));
  std::set<std::string> whole;
  for (char level = '1'; level <= '5'; ++level) whole.insert(Settings_With_Level(level));

  std::mt19937 rng(42);
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      // The writer saves level after level and reports each finished save.
      for (int i = 0;; ++i) {
        Put_Ini(path, "COMLEVEL", "LEVEL", std::string(1, static_cast<char>('1' + i % 5)));
        if (write(ready[1], "w", 1) != 1) _exit(1);
      }
    }
    close(ready[1]);
    const int saves = std::uniform_int_distribution<int>(0, 4)(rng);
    char byte;
    for (int i = 0; i < saves; ++i) ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    EXPECT_EQ(whole.count(Read_Bytes(path)), 1u) << "round " << round;
  }
  // The next save after a kill still works, whatever was left beside the file.
  Put_Ini(path, "COMLEVEL", "LEVEL", "4");
  EXPECT_EQ(Read_Bytes(path), Settings_With_Level('4'));
}

TEST(PutIniLargeFile, TenMegabytesAreReadAndKept) {
  TempFolder folder;
  const std::string path = folder.file("pmd.ini");
  const std::string filler = "; " + std::string(10 * 1024 * 1024, '#') + "\n";
  Write_Bytes(path, filler + "[KOUSYU]\nKOUSYU=1\n");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "1");
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Read_Bytes(path), filler + "[KOUSYU]\nKOUSYU=1\n[COMLEVEL]\nLEVEL=2\n");
}

}  // namespace
