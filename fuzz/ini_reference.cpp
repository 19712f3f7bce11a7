// The fuzzer's own reading of an INI text, written apart from the store to check it against.
#include "fuzz/ini_reference.h"

#include <algorithm>

namespace {

// Splits an INI text into lines, marks each one as section, key or other, and answers lookups from
// that list. Ref_Lines does the parsing; Ref_Find_Section and Ref_Find_Key scan its result in text
// order, and Ref_Value goes back to the found line's body to cut out the value. Names are settled
// while parsing, so the lookups only compare them.
constexpr std::size_t Reply_Bytes = 1023;

std::string_view Strip(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t from = 0;
  std::size_t to = s.size();
  while (from < to && blank(s[from])) ++from;
  while (to > from && blank(s[to - 1])) --to;
  return s.substr(from, to - from);
}

char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::optional<std::string_view> Section_Of(std::string_view body) {
  const std::string_view line = Strip(body);
  // A line such as "[a" with no closing bracket is no section, so Ref_Lines goes on to read it as
  // a key.
  if (line.empty() || line[0] != '[') return std::nullopt;
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  // The count leaves out both brackets: for "[ab]" close is 3 and two bytes are taken. Text after
  // the last bracket is ignored.
  return Strip(line.substr(1, close - 1));
}

// The key of a line that is no section line: none for a blank line or a comment.
std::optional<std::string_view> Key_Of(std::string_view body) {
  const std::string_view line = Strip(body);
  if (line.empty() || line[0] == ';') return std::nullopt;
  // Without an '=' find gives npos and substr takes the whole body. A line "=5" has an empty key,
  // which still counts as one.
  return Strip(body.substr(0, body.find('=')));
}

}  // namespace

std::vector<RefLine> Ref_Lines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<RefLine> lines;
  const auto is_end = [](char c) { return c == '\r' || c == '\n'; };
  // One line more than its line ends, a CR LF being one.
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (is_end(text[i]) && !crlf) ++ends;
  }
  lines.reserve(ends + 1);
  while (!text.empty()) {
    const auto stop =
        static_cast<std::size_t>(std::find_if(text.begin(), text.end(), is_end) - text.begin());
    // Bytes are compared one by one: a compare of views would call memcmp, costly under ASan.
    const bool crlf = stop + 1 < text.size() && text[stop] == '\r' && text[stop + 1] == '\n';
    const std::size_t end_size = crlf ? 2 : stop < text.size() ? 1 : 0;
    RefLine line{text.substr(0, stop), {}, static_cast<std::uint8_t>(end_size)};
    if (const auto section = Section_Of(line.body)) {
      line.kind = RefLine::Kind::Section;
      line.name = *section;
    } else if (const auto key = Key_Of(line.body)) {
      line.kind = RefLine::Kind::Key;
      line.name = *key;
    }
    lines.push_back(line);
    // Each pass removes at least one byte, so the loop ends: when stop is 0 the text begins with a
    // line end and end_size is 1 or 2.
    text.remove_prefix(stop + end_size);
  }
  return lines;
}

bool Ref_Same_Name(std::string_view a, std::string_view b) {
  // The form with four iterators also compares the lengths, so a name does not match a longer one
  // that starts with it.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Fold(x) == Fold(y); });
}

std::optional<std::size_t> Ref_Find_Section(const std::vector<RefLine>& lines,
                                            std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = lines[i].section();
    if (name && Ref_Same_Name(*name, section)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> Ref_Find_Key(const std::vector<RefLine>& lines, std::string_view section,
                                        std::string_view key) {
  const auto header = Ref_Find_Section(lines, section);
  if (!header) return std::nullopt;
  for (std::size_t i = *header + 1; i < lines.size() && !lines[i].section(); ++i) {
    const auto found = lines[i].key();
    if (found && Ref_Same_Name(*found, key)) return i;
  }
  return std::nullopt;
}

std::string Ref_Value(const std::vector<RefLine>& lines, std::string_view section,
                      std::string_view key) {
  const auto at = Ref_Find_Key(lines, section, key);
  if (!at) return {};
  const std::string_view body = lines[*at].body;
  if (body.find('=') == std::string_view::npos) return {};
  std::string_view value = Strip(body.substr(body.find('=') + 1));
  // The size test keeps a lone quote from serving as both ends. Blanks inside the quotes survive,
  // since stripping came first.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  // With no NUL find gives npos, the largest size, so the byte limit wins; substr accepts a count
  // beyond the end.
  value = value.substr(0, std::min(value.find('\0'), Reply_Bytes));
  return std::string(value);
}
