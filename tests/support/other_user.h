// Files, links and folders of another user, for the cases of something someone else put there.
#pragma once

#ifndef _WIN32
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

// Root makes them itself and gives them to nobody. Anyone else has them made by the second
// ordinary user that PAIRMIND_OTHER_USER names, through "sudo -n -u" (CI's ordinary user has
// one); without it the cases cannot be shown, and Available() is false.
class OtherUser {
 public:
  static bool Available() { return geteuid() == 0 || !Name().empty(); }

  // A folder of theirs at folder (which must not exist), that anyone may write and only each
  // entry's owner remove from (a shared games folder): mode 1777. Its parent must be the
  // caller's.
  static bool Make_Shared_Folder(const std::filesystem::path& folder) {
    if (geteuid() == 0) {
      std::error_code error;
      std::filesystem::create_directory(folder, error);
      return !error && chown(folder.c_str(), Nobody, Nobody) == 0 &&
             chmod(folder.c_str(), 01777) == 0;
    }
    return With_Parent_Open(folder, [&] { return Run({"mkdir", "-m", "1777", folder.string()}); });
  }

  // A file of theirs at path holding bytes, that anyone may read and write (mode 0666).
  static bool Make_File(const std::filesystem::path& path, const std::string& bytes) {
    if (geteuid() == 0) {
      return Write(path, bytes) && chown(path.c_str(), Nobody, Nobody) == 0 &&
             chmod(path.c_str(), 0666) == 0;
    }
    return With_Parent_Open(path, [&] {
      return Run({"sh", "-c", "umask 0 && printf %s \"$1\" >\"$2\"", "sh", bytes, path.string()});
    });
  }

  // A symbolic link of theirs at link pointing to target.
  static bool Make_Link(const std::filesystem::path& target, const std::filesystem::path& link) {
    if (geteuid() == 0) {
      std::error_code error;
      std::filesystem::create_symlink(target, link, error);
      return !error && lchown(link.c_str(), Nobody, Nobody) == 0;
    }
    return With_Parent_Open(link, [&] {
      return Run({"ln", "-s", target.string(), link.string()});
    });
  }

  // Removes what they made at path, with everything in it: a folder of theirs that others may
  // write keeps their entries from the caller.
  static void Remove(const std::filesystem::path& path) {
    std::error_code ignored;
    // Nothing of theirs can be there without a second user.
    if (geteuid() == 0 || Name().empty() ||
        !std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
      std::filesystem::remove_all(path, ignored);
      return;
    }
    Run({"rm", "-rf", path.string()});
  }

 private:
  static constexpr uid_t Nobody = 65534;

  static std::string Name() {
    const char* name = std::getenv("PAIRMIND_OTHER_USER");
    return name == nullptr ? std::string() : std::string(name);
  }

  static bool Write(const std::filesystem::path& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
  }

  // The parent of path, the caller's, is opened to them for the one step, and its folder above
  // let them pass (the tests' own temporary folders are often 0700).
  template <typename Step>
  static bool With_Parent_Open(const std::filesystem::path& path, Step step) {
    namespace fs = std::filesystem;
    const fs::path parent = path.parent_path();
    std::error_code error;
    const fs::perms kept = fs::status(parent, error).permissions();
    if (error) return false;
    fs::permissions(parent.parent_path(), fs::perms::others_exec, fs::perm_options::add, error);
    const bool mine =
        fs::status(parent, error).type() == fs::file_type::directory && Owned_By_Me(parent);
    // A folder of theirs (a shared one) is already open to them.
    if (mine) fs::permissions(parent, fs::perms::all, error);
    const bool done = step();
    if (mine) fs::permissions(parent, kept, error);
    return done;
  }

  static bool Owned_By_Me(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_uid == geteuid();
  }

  // Runs command as them; true when it ends with status 0.
  static bool Run(std::vector<std::string> command) {
    std::vector<std::string> words{"sudo", "-n", "-u", Name(), "--"};
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "sudo", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    pid_t ended = 0;
    do {
      ended = waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};
#endif
