// The text of an INI file as lines: finds a key's value and sets one, keeping every other line.
#include "settings/ini_text.h"

namespace {

constexpr std::size_t None = std::string::npos;

// Files that this program creates use Windows line ends, friendly to Windows editors.
constexpr char New_Line_End[] = "\r\n";

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim_Blanks(std::string_view text) {
  while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower_Ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_Name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower_Ascii(a[i]) != Lower_Ascii(b[i])) return false;
  }
  return true;
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> Section_Name(std::string_view body) {
  const std::string_view line = Trim_Blanks(body);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == None) return std::nullopt;
  return Trim_Blanks(line.substr(1, close - 1));
}

// A line that belongs to its section's entries: neither blank, a comment nor a section line.
bool Is_Entry(std::string_view body) {
  const std::string_view line = Trim_Blanks(body);
  return !line.empty() && line.front() != ';' && !Section_Name(line);
}

// The key name of an entry line "key=value", or nothing when the line has no '='.
std::optional<std::string_view> Key_Name(std::string_view body) {
  if (!Is_Entry(body)) return std::nullopt;
  const std::size_t equals = body.find('=');
  if (equals == None) return std::nullopt;
  return Trim_Blanks(body.substr(0, equals));
}

}  // namespace

IniText::IniText(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    if (lf == None) {
      lines_.push_back({std::string(text.substr(start)), ""});
      break;
    }
    const bool crlf = lf > start && text[lf - 1] == '\r';
    const std::size_t body_end = crlf ? lf - 1 : lf;
    lines_.push_back({std::string(text.substr(start, body_end - start)), crlf ? "\r\n" : "\n"});
    start = lf + 1;
  }
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  const std::size_t at = Find_Key(section, key);
  if (at == None) return std::nullopt;
  const std::string_view body = lines_[at].body;
  return std::string(Trim_Blanks(body.substr(body.find('=') + 1)));
}

void IniText::Set_Value(std::string_view section, std::string_view key, std::string_view value) {
  const std::string entry = std::string(key) + "=" + std::string(value);
  if (const std::size_t at = Find_Key(section, key); at != None) {
    // Keep the line's own spelling up to the value, blanks after '=' included.
    std::string& body = lines_[at].body;
    std::size_t value_start = body.find('=') + 1;
    while (value_start < body.size() && Is_Blank(body[value_start])) ++value_start;
    body = body.substr(0, value_start) + std::string(value);
    return;
  }
  if (const std::size_t header = Find_Section(section); header != None) {
    std::size_t last = header;
    for (std::size_t i = header + 1; i < lines_.size() && !Section_Name(lines_[i].body); ++i) {
      if (Is_Entry(lines_[i].body)) last = i;
    }
    Insert_Line(last + 1, entry);
    return;
  }
  Insert_Line(lines_.size(), "[" + std::string(section) + "]");
  Insert_Line(lines_.size(), entry);
}

std::string IniText::Text() const {
  std::string text;
  for (const Line& line : lines_) text += line.body + line.end;
  return text;
}

std::size_t IniText::Find_Key(std::string_view section, std::string_view key) const {
  bool in_section = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = Section_Name(lines_[i].body)) {
      in_section = Same_Name(*name, section);
    } else if (const auto found = Key_Name(lines_[i].body); in_section && found) {
      if (Same_Name(*found, key)) return i;
    }
  }
  return None;
}

std::size_t IniText::Find_Section(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = Section_Name(lines_[i].body);
    if (name && Same_Name(*name, section)) return i;
  }
  return None;
}

// New lines follow the file's own line ends.
std::string IniText::Line_End() const {
  for (const Line& line : lines_) {
    if (!line.end.empty()) return line.end;
  }
  return New_Line_End;
}

void IniText::Insert_Line(std::size_t at, std::string body) {
  const std::string end = Line_End();
  if (at > 0 && lines_[at - 1].end.empty()) {
    // A last line ending in a lone CR would lose that CR to a following LF when read again.
    const std::string& before = lines_[at - 1].body;
    lines_[at - 1].end = !before.empty() && before.back() == '\r' ? "\r\n" : end;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(body), end});
}
