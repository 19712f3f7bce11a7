// libFuzzer target: any bytes as the settings file, through start-up, the dialog's save and reads.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/ini_checks.h"
#include "fuzz/ini_reference.h"
#include "fuzz/number_reference.h"
#include "game/game.h"
#include "game/module1.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "tests/support/headless.h"

namespace fs = std::filesystem;

namespace {

// The private folder of this process; created once, removed at exit.
struct FuzzFolder {
  fs::path path;
  ~FuzzFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

FuzzFolder& Folder() {
  static FuzzFolder folder;
  return folder;
}

std::string Read_Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write_Bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) Fail("could not write the input file " + path.string());
}

// The start-up on the file as it stands, with the game's own tables, view and platform.
struct StartUp {
  Module1 t;
  std::string com_name;
};

StartUp Run_Start_Up() {
  StartUp s;
  NullView view;
  HeadlessPlatform platform(Folder().path.string());
  Game game(s.t, view, platform);
  game.Form_Load([] {});
  s.com_name = view.Get_Caption(Element::Lbl_ComName);
  return s;
}

// The value the start-up must take from a stored text: its number when the game can use it,
// otherwise the first-run value.
std::int16_t Expected(const std::string& text, std::int16_t low, std::int16_t high,
                      std::int16_t fallback) {
  const auto n = Ref_Number(text);
  return n && *n >= low && *n <= high ? *n : fallback;
}

void Check_Start_Up(const std::string& bytes, const RefText& ref) {
  const StartUp s = Run_Start_Up();
  const fs::path file = Folder().path / Ini_Name;
  Check(s.t.Ini_File == file.string(),
        [&] { return "start-up used the path " + Quoted(s.t.Ini_File); });
  Check(s.t.Com_Level >= 1 && s.t.Com_Level <= 5,
        [&] { return "Com_Level " + std::to_string(s.t.Com_Level) + " outside 1..5"; });
  Check(s.t.Kousyu == 0 || s.t.Kousyu == 1,
        [&] { return "Kousyu " + std::to_string(s.t.Kousyu) + " outside 0..1"; });
  Check(s.t.Com_Turn == s.t.Kousyu, [&] { return "Com_Turn differs from Kousyu"; });
  Check(Read_Bytes(file) == bytes, [&] { return "start-up rewrote an existing settings file"; });

  const std::string level = Ref_Value(ref.lines, Level_Section, Level_Key);
  const std::string side = Ref_Value(ref.lines, Side_Section, Side_Key);
  Check(s.com_name == "COM-LV" + level,
        [&] { return "name label " + Quoted(s.com_name) + " for level text " + Quoted(level); });
  Check(s.t.Com_Level == Expected(level, 1, 5, 3), [&] {
    return "level text " + Quoted(level) + " gave Com_Level " + std::to_string(s.t.Com_Level);
  });
  Check(s.t.Kousyu == Expected(side, 0, 1, 0),
        [&] { return "side text " + Quoted(side) + " gave Kousyu " + std::to_string(s.t.Kousyu); });
}

// Every read agrees with the fuzzer's own reading, ignores letter case and leaves the file alone.
void Check_File_Reads(const std::string& path, const std::string& bytes, const RefText& ref) {
  Check_Reads(ref, [&](const std::string& section, const std::string& key) {
    return Get_Ini(path, section, key);
  });
  Check(Read_Bytes(path) == bytes, [&] { return "Get_Ini changed the file"; });
}

// The save of the settings dialog: the level, then the side, then both read back and every other
// line kept. The store reads any bytes of a regular file as text, so every input is written.
void Check_Save(const std::string& path, const std::string& bytes, const RefText& ref) {
  const std::vector<Saved> values = Dialog_Save(bytes);
  for (const Saved& v : values) Put_Ini(path, v.section, v.key, v.value);

  const std::string saved = Read_Bytes(path);
  Check(!fs::exists(path + ".tmp"),
        [&] { return "a temporary file was left beside the settings file"; });
  for (const Saved& v : values) {
    const std::string got = Get_Ini(path, v.section, v.key);
    Check(got == v.value, [&] {
      return v.section + "/" + v.key + " reads " + Quoted(got) + " after saving " + Quoted(v.value);
    });
  }
  const RefText saved_ref = Ref_Text(saved, File_Names);
  Check_Saved_Text(ref, saved_ref, values);
  Check_File_Reads(path, saved, saved_ref);

  // The next start reads the saved values back.
  const StartUp next = Run_Start_Up();
  Check(next.t.Com_Level == values[0].value[0] - '0' && next.t.Kousyu == values[1].value[0] - '0',
        [&] { return "the next start did not read back the saved level and side"; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (fs::temp_directory_path() / "pairmind-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("could not create a temporary folder");
  Folder().path = pattern;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = Folder().path / Ini_Name;
  Write_Bytes(file, bytes);

  // The reference reads the input once, for every check below.
  const RefText ref = Ref_Text(bytes, File_Names);
  Check_Start_Up(bytes, ref);
  Check_File_Reads(file.string(), bytes, ref);
  Check_Save(file.string(), bytes, ref);
  return 0;
}
