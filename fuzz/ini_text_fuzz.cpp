// libFuzzer target: any bytes as the text of the settings file, read and edited in memory by
// IniText, with no file at all; so it runs many thousands of inputs a second.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/ini_checks.h"
#include "fuzz/ini_reference.h"
#include "settings/ini_text.h"

namespace {

// What a read of the settings file replies for a text: the value cut at its first NUL and to
// the 1023 bytes of the reply buffer, as Get_Ini does; the empty text for a missing key.
constexpr std::size_t Reply_Bytes = 1023;

std::string Profile_Value(const IniText& ini, const std::string& section, const std::string& key) {
  std::string value = ini.Value(section, key).value_or("");
  value.resize(std::min({value.find('\0'), value.size(), Reply_Bytes}));
  return value;
}

// The text as read, written out unchanged, and every read as the reference reader finds it.
void Check_Text_Reads(const IniText& ini, std::string_view text, const RefText& ref) {
  Check(ini.Text() == text, [&] { return "reading the text and writing it out again changed it"; });
  Check_Reads(ref, [&](const std::string& section, const std::string& key) {
    return Profile_Value(ini, section, key);
  });
}

// Besides the dialog's two values, one value saved under the first key the text already holds
// (when that is neither of the dialog's), so that replacing in place is tried on any spelling.
std::optional<Saved> Existing_Key_Save(std::string_view text, const RefText& ref,
                                       const std::vector<Saved>& dialog) {
  std::optional<std::string_view> section;
  for (const RefLine& line : ref.lines) {
    if (const auto name = line.section()) {
      section = name;
      continue;
    }
    const auto key = line.key();
    if (!section || !key) continue;
    const bool dialogs = std::any_of(dialog.begin(), dialog.end(), [&](const Saved& v) {
      return Ref_Same_Name(*section, v.section) && Ref_Same_Name(*key, v.key);
    });
    if (dialogs) return std::nullopt;
    return Saved{std::string(*section), std::string(*key), std::to_string(text.size() % 10)};
  }
  return std::nullopt;
}

// The saved values read back, from the edited text and from the text it writes, and every other
// line kept; ini, the input as read, takes the save. Reads of the saved text as a whole are
// left to the inputs to come: every such text is one input away.
void Check_Text_Save(IniText& ini, std::string_view text, const RefText& ref) {
  std::vector<Saved> values;
  values.reserve(3);
  const std::vector<Saved> dialog = Dialog_Save(text);
  if (const auto existing = Existing_Key_Save(text, ref, dialog)) values.push_back(*existing);
  values.insert(values.end(), dialog.begin(), dialog.end());

  for (const Saved& v : values) ini.Set_Value(v.section, v.key, v.value);
  const std::string saved = ini.Text();
  const IniText again(saved);
  const IniText& edited = ini;
  for (const Saved& v : values) {
    for (const IniText* read : {&edited, &again}) {
      const std::string got = Profile_Value(*read, v.section, v.key);
      Check(got == v.value, [&] {
        return v.section + "/" + v.key + " reads " + Quoted(got) + " after saving " +
               Quoted(v.value) + (read == &edited ? ", before writing the text" : "");
      });
    }
  }
  Check(again.Text() == saved, [&] { return "the saved text does not read back as written"; });
  // No name of the saved text is read here, only its lines are compared.
  Check_Saved_Text(ref, RefText{Ref_Lines(saved), {}, {}}, values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  IniText ini(text);
  // The reference reads the input once, for every check below.
  const RefText ref = Ref_Text(text, Text_Names);
  Check_Text_Reads(ini, text, ref);
  Check_Text_Save(ini, text, ref);
  return 0;
}
