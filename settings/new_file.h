// A new file with a name of its own beside another, made so that nobody else's file or link at
// that name can be written through; it replaces the other file whole when it is complete.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class NewFile {
 public:
  // Creates an empty file "<name>.<random>.tmp" in the folder of target: exclusively (nothing
  // already there is opened, a symbolic link included), with the mode any new file of the
  // player's gets, and the owner's read and write bits whatever the umask from the moment it
  // exists (settings/owner_bits.h). Nothing when the folder cannot hold it.
  static std::optional<NewFile> Create_Beside(const std::filesystem::path& target);

  // Where the "<random>" part of the names comes from: random letters, or, for the tests, a
  // source of their own, so that they can put something at the very name a save tries first.
  // An empty source gives random letters again.
  using Name_Source = std::function<std::string()>;
  static void Set_Name_Source(Name_Source source);

  NewFile(NewFile&& other) noexcept;
  NewFile& operator=(NewFile&&) = delete;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  // A file that never replaced its target is removed.
  ~NewFile();

  // Gives the file the owner, group and permissions of the existing file old. False when they
  // cannot all be given (the player may not hand a file to another owner).
  bool Take_Over(const std::filesystem::path& old);

  // Writes the whole text and puts it on the disk; false on a full disk or a failed write.
  bool Write(std::string_view text);

  // Renames the file over target in one step; false when that fails.
  bool Replace(const std::filesystem::path& target);

 private:
#ifdef _WIN32
  using Handle = void*;
#else
  using Handle = int;
#endif
  NewFile(std::filesystem::path path, Handle handle) : path_(std::move(path)), handle_(handle) {}
  void Close();

  std::filesystem::path path_;
  Handle handle_;
  bool open_ = true;
  bool kept_ = false;
};
