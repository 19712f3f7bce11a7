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

// The name of a section line "[name]", up to its last ']' as for the profile functions, or
// nothing for any other line.
std::optional<std::string_view> Section_Name(std::string_view body) {
  const std::string_view line = Trim_Blanks(body);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.rfind(']');
  if (close == None) return std::nullopt;
  return Trim_Blanks(line.substr(1, close - 1));
}

// A line that belongs to its section's entries: neither blank, a comment nor a section line.
bool Is_Entry(std::string_view body) {
  const std::string_view line = Trim_Blanks(body);
  return !line.empty() && line.front() != ';' && !Section_Name(line);
}

// The key name of an entry line "key=value"; a line without '=' names a key with no value, as
// the Windows profile functions read it, so that it hides a later line of that key for both.
std::optional<std::string_view> Key_Name(std::string_view body) {
  if (!Is_Entry(body)) return std::nullopt;
  return Trim_Blanks(body.substr(0, body.find('=')));
}

// A value in a pair of double or single quotes is read without them, as Windows does.
std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// The mark that Windows editors put before UTF-8 text; the profile functions skip it.
constexpr std::string_view Utf8_Mark = "\xEF\xBB\xBF";

}  // namespace

IniText::IniText(std::string_view text) {
  if (text.substr(0, Utf8_Mark.size()) == Utf8_Mark) {
    mark_ = Utf8_Mark;
    text.remove_prefix(Utf8_Mark.size());
  }
  // A line ends at LF, CR LF or a lone CR: the profile functions end lines at each.
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", start);
    if (stop == None) {
      lines_.push_back({std::string(text.substr(start)), ""});
      break;
    }
    const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
    const std::size_t end_size = crlf ? 2 : 1;
    lines_.push_back(
        {std::string(text.substr(start, stop - start)), std::string(text.substr(stop, end_size))});
    start = stop + end_size;
  }
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  const std::size_t at = Find_Key(section, key);
  if (at == None) return std::nullopt;
  const std::string_view body = lines_[at].body;
  const std::size_t equals = body.find('=');
  if (equals == None) return std::string();
  return std::string(Unquoted(Trim_Blanks(body.substr(equals + 1))));
}

void IniText::Set_Value(std::string_view section, std::string_view key, std::string_view value) {
  const std::string entry = std::string(key) + "=" + std::string(value);
  if (const std::size_t at = Find_Key(section, key); at != None) {
    // Keep the line's own spelling up to the value, blanks after '=' included.
    std::string& body = lines_[at].body;
    if (body.find('=') == None) {
      while (Is_Blank(body.back())) body.pop_back();
      body += "=";
    }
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
  std::string text = mark_;
  for (const Line& line : lines_) text += line.body + line.end;
  return text;
}

// Only the first section of a name counts, and in it the first line of the key: the Windows
// profile functions read and write there, so a file shared with them reads alike for both.
std::size_t IniText::Find_Key(std::string_view section, std::string_view key) const {
  const std::size_t header = Find_Section(section);
  if (header == None) return None;
  for (std::size_t i = header + 1; i < lines_.size() && !Section_Name(lines_[i].body); ++i) {
    const auto found = Key_Name(lines_[i].body);
    if (found && Same_Name(*found, key)) return i;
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
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = end;
  // A lone CR right before an empty line's LF would read as one CR LF, and that line would go.
  const bool lf_follows = at < lines_.size() && lines_[at].body.empty() && lines_[at].end == "\n";
  const std::string own_end = end == "\r" && lf_follows ? "\r\n" : end;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(body), own_end});
}
