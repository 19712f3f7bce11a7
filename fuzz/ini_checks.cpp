// The properties both settings fuzz targets check of a settings text: every read agrees with the
// fuzzer's own reader, and a save changes its keys' values and keeps every other line as it was.
#include "fuzz/ini_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "settings/settings_keys.h"

namespace {

// Where a saved value's line stands in the texts before and after the save.
struct SavedLines {
  std::optional<std::size_t> before;  // the key line that was replaced
  std::size_t after = 0;              // the key line that holds the value
  std::optional<std::size_t> header;  // a section line the save appended
};

SavedLines Locate(const std::vector<RefLine>& old_lines, const std::vector<RefLine>& new_lines,
                  const Saved& v) {
  const auto what = [&] { return v.section + "/" + v.key; };
  SavedLines at;
  at.before = Ref_Find_Key(old_lines, v.section, v.key);
  const auto after = Ref_Find_Key(new_lines, v.section, v.key);
  Check(after.has_value(), [&] { return what() + " is not in the saved text"; });
  at.after = *after;
  const std::string_view body = new_lines[at.after].body;
  if (at.before) {
    // Replaced in place: the key keeps its spelling and the blanks around '='.
    const std::string_view old_body = old_lines[*at.before].body;
    const std::string_view kept = old_body.substr(0, old_body.find('=') + 1);
    Check(body.compare(0, kept.size(), kept) == 0,
          [&] { return what() + " line " + Quoted(old_body) + " became " + Quoted(body); });
    return at;
  }
  Check(body == v.key + "=" + v.value, [&] { return what() + " added as " + Quoted(body); });
  if (Ref_Find_Section(old_lines, v.section)) {
    // A key added to its section: the nearest section line above it names that section.
    std::size_t i = at.after;
    while (i > 0 && !new_lines[i - 1].section()) --i;
    Check(i > 0 && Ref_Same_Name(*new_lines[i - 1].section(), v.section),
          [&] { return what() + " added outside its section"; });
    return at;
  }
  Check(at.after > 0 && new_lines[at.after - 1].body == "[" + v.section + "]",
        [&] { return what() + " added without its section line"; });
  at.header = at.after - 1;
  return at;
}

// A line of the old or the new text as the comparison sees it: a saved key's line stands for
// the value it holds, any other line for its bytes. It points into its text's lines.
struct Marked {
  const RefLine* line;
  std::size_t marker;  // the saved value whose key line this is, or SIZE_MAX for any other line
  bool operator==(const Marked& other) const {
    return marker == other.marker && (marker != SIZE_MAX || line->body == other.line->body);
  }
  // The line as the messages show it: its text, or which saved key it is.
  std::string Shown() const {
    return marker == SIZE_MAX ? Quoted(line->body) : "saved key " + std::to_string(marker);
  }
};

}  // namespace

void Fail(const std::string& what) {
  std::fprintf(stderr, "settings fuzz check: %s\n", what.c_str());
  std::abort();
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

Names Names_To_Read(const std::vector<RefLine>& lines, std::string_view bytes, std::size_t most) {
  Names names;
  names.reserve(most * most + 1);
  std::size_t sections = 0;
  for (const RefLine& section : lines) {
    if (!section.section()) continue;
    if (sections++ == most) break;
    std::size_t keys = 0;
    for (const RefLine& key : lines) {
      if (!key.key()) continue;
      if (keys++ == most) break;
      names.emplace_back(section.name, key.name);
    }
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

RefText Ref_Text(std::string_view text, std::size_t most_names) {
  RefText ref;
  ref.lines = Ref_Lines(text);
  ref.names = Names_To_Read(ref.lines, text, most_names);
  ref.values.reserve(ref.names.size());
  for (const auto& [section, key] : ref.names)
    ref.values.push_back(Ref_Value(ref.lines, section, key));
  return ref;
}

std::vector<Saved> Dialog_Save(std::string_view bytes) {
  const unsigned first = bytes.empty() ? 0u : static_cast<unsigned char>(bytes[0]);
  return {{Level_Section, Level_Key, std::string(1, static_cast<char>('1' + first % 5))},
          {Side_Section, Side_Key, std::string(1, static_cast<char>('0' + first / 5 % 2))}};
}

void Check_Saved_Text(const RefText& before, const RefText& after,
                      const std::vector<Saved>& values) {
  const auto& old_lines = before.lines;
  const auto& new_lines = after.lines;
  std::vector<SavedLines> saved;  // one for each value, in the same order
  saved.reserve(values.size());
  for (const Saved& v : values) saved.push_back(Locate(old_lines, new_lines, v));
  const auto old_marked = [&](std::size_t i) {
    std::size_t m = 0;
    while (m < saved.size() && saved[m].before != i) ++m;
    return Marked{&old_lines[i], m < saved.size() ? m : SIZE_MAX};
  };
  const auto new_marked = [&](std::size_t i) {
    std::size_t m = 0;
    while (m < saved.size() && !(saved[m].before && saved[m].after == i)) ++m;
    return Marked{&new_lines[i], m < saved.size() ? m : SIZE_MAX};
  };
  const auto added = [&](std::size_t i) {
    return std::any_of(saved.begin(), saved.end(), [&](const SavedLines& at) {
      return (!at.before && at.after == i) || at.header == i;
    });
  };
  const auto lost_or_added = [&] {
    return "the save lost or added lines: " + std::to_string(old_lines.size()) + " lines became " +
           std::to_string(new_lines.size());
  };

  // The texts' lines in step, the lines the save added passed over.
  std::size_t j = 0;
  for (std::size_t i = 0; i < old_lines.size(); ++i, ++j) {
    while (j < new_lines.size() && added(j)) ++j;
    Check(j < new_lines.size(), lost_or_added);
    const Marked o = old_marked(i);
    const Marked n = new_marked(j);
    Check(o == n, [&] { return "line " + o.Shown() + " became " + n.Shown(); });
    // Only a last line without a line end may gain one, when the save adds lines after it.
    const bool gained_end = i + 1 == old_lines.size() && o.line->end().empty();
    Check(o.line->end() == n.line->end() || gained_end, [&] {
      return "the line end of " + o.Shown() + " changed from " + Quoted(o.line->end()) + " to " +
             Quoted(n.line->end());
    });
  }
  while (j < new_lines.size() && added(j)) ++j;
  Check(j == new_lines.size(), lost_or_added);

  // Every other key reads as before.
  for (std::size_t n = 0; n < before.names.size(); ++n) {
    const std::string& section = before.names[n].first;
    const std::string& key = before.names[n].second;
    const bool saved_key = std::any_of(values.begin(), values.end(), [&](const Saved& v) {
      return Ref_Same_Name(section, v.section) && Ref_Same_Name(key, v.key);
    });
    if (saved_key) continue;
    Check(Ref_Value(new_lines, section, key) == before.values[n],
          [&] { return "saving changed [" + Quoted(section) + "] " + Quoted(key); });
  }
}
