// A program killed in the middle of a settings write leaves the file whole, old or new.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

namespace {

// A long comment makes each write take long enough for kills to land inside it.
const std::string Comment = "; " + std::string(200000, 'x') + "\r\n";

std::string Settings_With_Level(char level) {
  return Comment + "[COMLEVEL]\r\nLEVEL=" + level + "\r\n[KOUSYU]\r\nKOUSYU=0\r\n";
}

// The file's bytes, or nothing when it cannot be opened: on Windows a file cannot be opened
// for the moment in which it is being replaced.
std::optional<std::string> Look_At(const std::string& path) {
  std::ifstream in(Utf8_Path(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The writer saves level after level and reports each finished save, until it is killed.
[[noreturn]] void Save_For_Ever(const std::string& path, const std::function<bool()>& Report) {
  for (int i = 0;; ++i) {
    Put_Ini(path, "COMLEVEL", "LEVEL", std::string(1, static_cast<char>('1' + i % 5)));
    if (!Report()) std::_Exit(1);
  }
}

#ifdef _WIN32
constexpr wchar_t Writer_Variable[] = L"PAIRMIND_KILL_TEST_WRITER";

// On Windows the writer is this program started again with the file's path in that variable:
// it saves from before main on and reports each save on its standard output.
const bool Is_Writer = [] {
  const wchar_t* path = _wgetenv(Writer_Variable);
  if (path == nullptr) return false;
  Save_For_Ever(Utf8_Text(fs::path(path)),
                [] { return std::fputc('w', stdout) != EOF && std::fflush(stdout) == 0; });
}();

class Writer {
 public:
  explicit Writer(const std::string& path) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    if (!CreatePipe(&reports_, &child_end_, &inherited, 0)) return;
    SetHandleInformation(reports_, HANDLE_FLAG_INHERIT, 0);
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = child_end_;
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    SetEnvironmentVariableW(Writer_Variable, Utf8_Path(path).c_str());
    // Under Wine on a loaded machine a new process now and then dies inside Wine's own start-up,
    // before any code of this program ran, and CreateProcessW then fails with
    // ERROR_INTERNAL_ERROR: no writer ran, so nothing touched the file, and it is started again.
    // Any other refusal fails the test.
    for (int attempt = 0; attempt < Start_Attempts && !started_; ++attempt) {
      started_ = CreateProcessW(program, nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                &start, &process_);
      if (!started_) refusals_.push_back(GetLastError());
      if (!started_ && refusals_.back() != ERROR_INTERNAL_ERROR) break;
    }
    SetEnvironmentVariableW(Writer_Variable, nullptr);
    CloseHandle(child_end_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    CloseHandle(reports_);
    if (!started_) return;
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  bool Started() const { return started_; }
  // The errors of the starts that Wine refused, in order.
  std::string Refusals() const {
    std::string text;
    for (const DWORD error : refusals_) text += " error " + std::to_string(error);
    return text;
  }
  bool Wait_For_Save() {
    char report;
    DWORD read = 0;
    return ReadFile(reports_, &report, 1, &read, nullptr) && read == 1;
  }
  void Kill() {
    TerminateProcess(process_.hProcess, 9);
    WaitForSingleObject(process_.hProcess, INFINITE);
  }

 private:
  HANDLE reports_ = nullptr;
  HANDLE child_end_ = nullptr;
  static constexpr int Start_Attempts = 3;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  std::vector<DWORD> refusals_;
};
#else
class Writer {
 public:
  explicit Writer(const std::string& path) {
    int reports[2];
    if (pipe(reports) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(reports[0]);
      Save_For_Ever(path, [&] { return write(reports[1], "w", 1) == 1; });
    }
    close(reports[1]);
    reports_ = reports[0];
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    if (reports_ >= 0) close(reports_);
  }
  bool Started() const { return child_ > 0; }
  std::string Refusals() const { return child_ < 0 ? " no writer process" : ""; }
  bool Wait_For_Save() {
    char report;
    return read(reports_, &report, 1) == 1;
  }
  void Kill() {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }

 private:
  int reports_ = -1;
  pid_t child_ = -1;
};
#endif

TEST(PutIniKill, FileStaysWholeWhenTheWriterIsKilled) {
  TempFolder folder;
  const std::string path = folder.File("pmd.ini");
  Write_Bytes(path, Settings_With_Level('1'));
  std::set<std::string> whole;
  for (char level = '1'; level <= '5'; ++level) whole.insert(Settings_With_Level(level));

  std::mt19937 rng(42);
  for (int round = 0; round < 40; ++round) {
    Writer writer(path);
    ASSERT_TRUE(writer.Started()) << "round " << round << ":" << writer.Refusals();
    if (!writer.Refusals().empty()) {
      std::cerr << "round " << round << ": Wine refused the writer's start:" << writer.Refusals()
                << "; started again\n";
    }
    const int saves = std::uniform_int_distribution<int>(0, 4)(rng);
    for (int i = 0; i < saves; ++i) ASSERT_TRUE(writer.Wait_For_Save());
    // A few looks at the file while the writer goes on, as another program might take them;
    // they also let the kill land at any point of a save, not only just after one ends.
    const int looks = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < looks; ++i) {
      const auto seen = Look_At(path);
      if (seen) {
        EXPECT_EQ(whole.count(*seen), 1u) << "round " << round << ", look " << i;
      }
    }
    writer.Kill();
    EXPECT_EQ(whole.count(Read_Bytes(path)), 1u) << "round " << round;
  }
  // The next save after a kill still works, whatever was left beside the file.
  Put_Ini(path, "COMLEVEL", "LEVEL", "4");
  EXPECT_EQ(Read_Bytes(path), Settings_With_Level('4'));
}

TEST(PutIniLargeFile, TenMegabytesAreReadAndKept) {
  TempFolder folder;
  const std::string path = folder.File("pmd.ini");
  const std::string filler = "; " + std::string(10 * 1024 * 1024, '#') + "\n";
  Write_Bytes(path, filler + "[KOUSYU]\nKOUSYU=1\n");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "1");
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Read_Bytes(path), filler + "[KOUSYU]\nKOUSYU=1\n[COMLEVEL]\nLEVEL=2\n");
}

}  // namespace
