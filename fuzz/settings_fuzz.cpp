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

#include "fuzz/ini_reference.h"
#include "fuzz/number_reference.h"
#include "game/game.h"
#include "game/module1.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "tests/support/headless.h"

namespace fs = std::filesystem;

namespace {

// Caps the names read per input so one input stays fast.
constexpr std::size_t Max_Names = 6;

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

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "settings_fuzz: %s\n", what.c_str());
  std::abort();
}

void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    }
  }
  return out + "\"";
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

std::string Flip_Case(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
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

void Check_Start_Up(const std::string& bytes) {
  const StartUp s = Run_Start_Up();
  const fs::path file = Folder().path / Ini_Name;
  Check(s.t.Ini_File == file.string(), "start-up used the path " + Quoted(s.t.Ini_File));
  Check(s.t.Com_Level >= 1 && s.t.Com_Level <= 5,
        "Com_Level " + std::to_string(s.t.Com_Level) + " outside 1..5");
  Check(s.t.Kousyu == 0 || s.t.Kousyu == 1,
        "Kousyu " + std::to_string(s.t.Kousyu) + " outside 0..1");
  Check(s.t.Com_Turn == s.t.Kousyu, "Com_Turn differs from Kousyu");
  Check(Read_Bytes(file) == bytes, "start-up rewrote an existing settings file");

  const auto lines = Ref_Lines(bytes);
  const std::string level = Ref_Value(lines, Level_Section, Level_Key);
  const std::string side = Ref_Value(lines, Side_Section, Side_Key);
  Check(s.com_name == "COM-LV" + level,
        "name label " + Quoted(s.com_name) + " for level text " + Quoted(level));
  Check(s.t.Com_Level == Expected(level, 1, 5, 3),
        "level text " + Quoted(level) + " gave Com_Level " + std::to_string(s.t.Com_Level));
  Check(s.t.Kousyu == Expected(side, 0, 1, 0),
        "side text " + Quoted(side) + " gave Kousyu " + std::to_string(s.t.Kousyu));
}

// Section and key names to read: every name the file holds, and two taken from the raw bytes.
std::vector<std::pair<std::string, std::string>> Names_To_Read(const std::vector<RefLine>& lines,
                                                               std::string_view bytes) {
  std::vector<std::string> sections;
  std::vector<std::string> keys;
  for (const RefLine& line : lines) {
    if (const auto s = Ref_Section(line.body); s && sections.size() < Max_Names) {
      sections.emplace_back(*s);
    }
    if (const auto k = Ref_Key(line.body); k && keys.size() < Max_Names) keys.emplace_back(*k);
  }
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& s : sections) {
    for (const auto& k : keys) names.emplace_back(s, k);
  }
  if (bytes.size() >= 2) {
    const std::size_t n1 = static_cast<unsigned char>(bytes[0]) % 16u;
    const std::size_t n2 = static_cast<unsigned char>(bytes[1]) % 16u;
    const std::string_view rest = bytes.substr(2);
    const std::string_view section = rest.substr(0, n1);
    const std::string_view key = rest.substr(std::min(n1, rest.size()), n2);
    names.emplace_back(std::string(section), std::string(key));
  }
  return names;
}

// Every read agrees with the fuzzer's own reading, ignores letter case and leaves the file alone.
void Check_Reads(const std::string& path, const std::string& bytes) {
  const auto lines = Ref_Lines(bytes);
  for (const auto& [section, key] : Names_To_Read(lines, bytes)) {
    const std::string got = Get_Ini(path, section, key);
    const std::string want = Ref_Value(lines, section, key);
    const std::string where = "[" + Quoted(section) + "] " + Quoted(key);
    Check(got == want, "Get_Ini " + where + " gave " + Quoted(got) + ", expected " + Quoted(want));
    Check(Get_Ini(path, Flip_Case(section), Flip_Case(key)) == got,
          "Get_Ini " + where + " depends on letter case");
  }
  Check(Read_Bytes(path) == bytes, "Get_Ini changed the file");
}

// One of the two values the settings dialog saves.
struct Saved {
  const char* section;
  const char* key;
  std::string value;
};

// Where a saved value's line stands in the files before and after the save.
struct SavedLines {
  std::optional<std::size_t> before;  // the key line that was replaced
  std::size_t after = 0;              // the key line that holds the value
  std::optional<std::size_t> header;  // a section line the save appended
};

SavedLines Locate(const std::vector<RefLine>& old_lines, const std::vector<RefLine>& new_lines,
                  const Saved& v) {
  const std::string what = std::string(v.section) + "/" + v.key;
  SavedLines at;
  at.before = Ref_Find_Key(old_lines, v.section, v.key);
  const auto after = Ref_Find_Key(new_lines, v.section, v.key);
  Check(after.has_value(), what + " is not in the saved file");
  at.after = *after;
  const std::string& body = new_lines[at.after].body;
  if (at.before) {
    // Replaced in place: the key keeps its spelling and the blanks around '='.
    const std::string& old_body = old_lines[*at.before].body;
    const std::string kept = old_body.substr(0, old_body.find('=') + 1);
    Check(body.compare(0, kept.size(), kept) == 0,
          what + " line " + Quoted(old_body) + " became " + Quoted(body));
    return at;
  }
  Check(body == std::string(v.key) + "=" + v.value, what + " added as " + Quoted(body));
  if (Ref_Find_Section(old_lines, v.section)) {
    // A key added to its section: the nearest section line above it names that section.
    std::size_t i = at.after;
    while (i > 0 && !Ref_Section(new_lines[i - 1].body)) --i;
    Check(i > 0 && Ref_Same_Name(*Ref_Section(new_lines[i - 1].body), v.section),
          what + " added outside its section");
    return at;
  }
  Check(at.after > 0 && new_lines[at.after - 1].body == "[" + std::string(v.section) + "]",
        what + " added without its section line");
  at.header = at.after - 1;
  return at;
}

// Lines of the old and new file, with the saved keys' lines standing as markers; lines the save
// added leave the new file's list.
struct Marked {
  std::string token;  // the line's body, or the marker of a saved key
  std::string end;
};

std::vector<Marked> Mark(const std::vector<RefLine>& lines, const std::vector<std::size_t>& marks,
                         const std::vector<std::size_t>& added) {
  std::vector<Marked> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::find(added.begin(), added.end(), i) != added.end()) continue;
    std::string token = "\x01" + lines[i].body;  // no body can equal a marker
    for (std::size_t m = 0; m < marks.size(); ++m) {
      if (marks[m] == i) token = "\x02" + std::to_string(m);
    }
    out.push_back({token, lines[i].end});
  }
  return out;
}

// The save of the settings dialog: the level, then the side, then both read back and every other
// line kept. The store reads any bytes of a regular file as text, so every input is written.
void Check_Save(const std::string& path, const std::string& bytes, const Saved& level,
                const Saved& side) {
  Put_Ini(path, level.section, level.key, level.value);
  Put_Ini(path, side.section, side.key, side.value);

  const std::string saved = Read_Bytes(path);
  Check(!fs::exists(path + ".tmp"), "a temporary file was left beside the settings file");
  for (const Saved& v : {level, side}) {
    const std::string got = Get_Ini(path, v.section, v.key);
    Check(got == v.value, std::string(v.section) + "/" + v.key + " reads " + Quoted(got) +
                              " after saving " + Quoted(v.value));
  }

  const auto old_lines = Ref_Lines(bytes);
  const auto new_lines = Ref_Lines(saved);
  std::vector<std::size_t> old_marks;
  std::vector<std::size_t> new_marks;
  std::vector<std::size_t> added;
  for (const Saved& v : {level, side}) {
    const SavedLines at = Locate(old_lines, new_lines, v);
    if (at.before) {
      old_marks.push_back(*at.before);
      new_marks.push_back(at.after);
    } else {
      added.push_back(at.after);
      old_marks.push_back(SIZE_MAX);
      new_marks.push_back(SIZE_MAX);
    }
    if (at.header) added.push_back(*at.header);
  }
  const auto old_marked = Mark(old_lines, old_marks, {});
  const auto new_marked = Mark(new_lines, new_marks, added);
  Check(old_marked.size() == new_marked.size(),
        "the save lost or added lines: " + std::to_string(old_lines.size()) + " lines became " +
            std::to_string(new_lines.size()));
  for (std::size_t i = 0; i < old_marked.size(); ++i) {
    const Marked& o = old_marked[i];
    const Marked& n = new_marked[i];
    Check(o.token == n.token,
          "line " + Quoted(o.token.substr(1)) + " became " + Quoted(n.token.substr(1)));
    // Only a last line without a line end may gain one, when the save adds lines after it.
    const bool gained_end = i + 1 == old_marked.size() && o.end.empty();
    Check(o.end == n.end || gained_end, "the line end of " + Quoted(o.token.substr(1)) +
                                            " changed from " + Quoted(o.end) + " to " +
                                            Quoted(n.end));
  }

  // Every other key reads as before.
  for (const auto& [section, key] : Names_To_Read(old_lines, bytes)) {
    const bool saved_key =
        (Ref_Same_Name(section, level.section) && Ref_Same_Name(key, level.key)) ||
        (Ref_Same_Name(section, side.section) && Ref_Same_Name(key, side.key));
    if (saved_key) continue;
    Check(Ref_Value(new_lines, section, key) == Ref_Value(old_lines, section, key),
          "saving changed [" + Quoted(section) + "] " + Quoted(key));
  }
  Check_Reads(path, saved);

  // The next start reads the saved values back.
  const StartUp next = Run_Start_Up();
  Check(next.t.Com_Level == level.value[0] - '0' && next.t.Kousyu == side.value[0] - '0',
        "the next start did not read back the saved level and side");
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

  Check_Start_Up(bytes);
  Check_Reads(file.string(), bytes);

  // The dialog's choice, from the first byte: level 1..5 and side 0..1.
  const unsigned first = size > 0 ? data[0] : 0u;
  const Saved level{Level_Section, Level_Key, std::string(1, static_cast<char>('1' + first % 5))};
  const Saved side{Side_Section, Side_Key, std::string(1, static_cast<char>('0' + first / 5 % 2))};
  Check_Save(file.string(), bytes, level, side);
  return 0;
}
