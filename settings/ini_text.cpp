// The text of an INI file as lines: finds a key's value and sets one, keeping every other line.
#include "settings/ini_text.h"

#include <array>

namespace {

constexpr std::size_t None = std::string::npos;

// The bytes of each line end, in the order of IniText::End.
constexpr std::array<std::string_view, 4> End_Bytes = {"", "\n", "\r", "\r\n"};

// The mark that Windows editors put before UTF-8 text; the profile functions skip it.
constexpr std::string_view Utf8_Mark = "\xEF\xBB\xBF";

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim_Blanks(std::string_view text) {
  while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
  return text;
}

// Each byte in lower case, ASCII letters folded and every other byte kept: a look-up in a
// table in place of two tests a byte, since look-ups compare names all the time.
constexpr std::array<unsigned char, 256> Lower_Table = [] {
  std::array<unsigned char, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return table;
}();

unsigned char Lower_Ascii(char c) { return Lower_Table[static_cast<unsigned char>(c)]; }

bool Same_Name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower_Ascii(a[i]) != Lower_Ascii(b[i])) return false;
  }
  return true;
}

// A value in a pair of double or single quotes is read without them, as Windows does.
std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Where the next line end starts at or after from, or None. Each of the two characters is
// looked for with the library's memchr, once per place it occurs, instead of testing every byte
// against both.
class LineEnds {
 public:
  explicit LineEnds(std::string_view text)
      : text_(text), lf_(text.find('\n')), cr_(text.find('\r')) {}
  std::size_t Next(std::size_t from) {
    if (lf_ != None && lf_ < from) lf_ = text_.find('\n', from);
    if (cr_ != None && cr_ < from) cr_ = text_.find('\r', from);
    return lf_ < cr_ ? lf_ : cr_;
  }

 private:
  std::string_view text_;
  std::size_t lf_;
  std::size_t cr_;
};

// How many lines the text holds at most: one more than its LFs and its CRs without an LF after.
std::size_t Count_Lines(std::string_view text) {
  std::size_t count = 1;
  for (std::size_t at = text.find('\n'); at != None; at = text.find('\n', at + 1)) ++count;
  for (std::size_t at = text.find('\r'); at != None; at = text.find('\r', at + 1)) {
    if (at + 1 == text.size() || text[at + 1] != '\n') ++count;
  }
  return count;
}

// Room for what one save adds (a section line and a key line of a few bytes each), so that a
// text read to be saved is not copied again when it is.
constexpr std::size_t Save_Lines = 2;
constexpr std::size_t Save_Bytes = 64;

}  // namespace

IniText::IniText(std::string_view text) {
  store_.reserve(text.size() + Save_Bytes);
  store_ = text;
  if (text.substr(0, Utf8_Mark.size()) == Utf8_Mark) mark_size_ = Utf8_Mark.size();
  // A line ends at LF, CR LF or a lone CR: the profile functions end lines at each.
  lines_.reserve(Count_Lines(text) + Save_Lines);
  LineEnds ends(text);
  std::size_t start = mark_size_;
  while (start < text.size()) {
    Line line;
    line.start = start;
    const std::size_t stop = ends.Next(start);
    if (stop == None) {
      line.size = text.size() - start;
      start = text.size();
    } else {
      line.size = stop - start;
      if (text[stop] == '\n') {
        line.end = End::Lf;
      } else {
        const bool lf_next = stop + 1 < text.size() && text[stop + 1] == '\n';
        line.end = lf_next ? End::Crlf : End::Cr;
      }
      start = stop + Bytes(line.end).size();
    }
    Read_Line(line);
    lines_.push_back(line);
  }
  Link_Sections();
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  const std::size_t at = Find_Key(section, key);
  if (at == None) return std::nullopt;
  const std::string_view body = Body(lines_[at]);
  const std::size_t equals = body.find('=');
  if (equals == None) return std::string();
  return std::string(Unquoted(Trim_Blanks(body.substr(equals + 1))));
}

void IniText::Set_Value(std::string_view section, std::string_view key, std::string_view value) {
  if (const std::size_t at = Find_Key(section, key); at != None) {
    // Keep the line's own spelling up to the value, blanks after '=' included.
    std::string body(Body(lines_[at]));
    if (body.find('=') == None) {
      while (Is_Blank(body.back())) body.pop_back();
      body += "=";
    }
    std::size_t value_start = body.find('=') + 1;
    while (value_start < body.size() && Is_Blank(body[value_start])) ++value_start;
    body.replace(value_start, None, value);
    Write_Line(lines_[at], body);
    // A value with ']' can make a key line that begins with '[' read as a section line.
    Link_Sections();
    return;
  }
  const std::string entry = std::string(key) + "=" + std::string(value);
  if (const std::size_t header = Find_Section(section); header != None) {
    std::size_t last = header;
    for (std::size_t i = header + 1; i < lines_[header].next_section; ++i) {
      if (lines_[i].kind == Kind::Entry) last = i;
    }
    Insert_Line(last + 1, entry);
  } else {
    Insert_Line(lines_.size(), "[" + std::string(section) + "]");
    Insert_Line(lines_.size(), entry);
  }
  Link_Sections();
}

std::string IniText::Text() const {
  // Until a line is written, store_ is the text as read.
  if (!written_) return store_;
  // store_ holds every line, so the text fits in its size; lines that follow each other in
  // store_ are copied in one piece.
  std::string text;
  text.reserve(store_.size());
  std::size_t from = 0;
  std::size_t upto = mark_size_;
  for (const Line& line : lines_) {
    if (line.start != upto) {
      text.append(store_, from, upto - from);
      from = line.start;
    }
    upto = line.start + line.size + Bytes(line.end).size();
  }
  text.append(store_, from, upto - from);
  return text;
}

// Every line lies inside store_, so a line's view needs no bounds check of substr.
std::string_view IniText::Body(const Line& line) const {
  return std::string_view(store_.data() + line.start, line.size);
}

std::string_view IniText::Name(const Line& line) const {
  return std::string_view(store_.data() + (line.start + line.name_start), line.name_size);
}

// What the line is: a section line "[name]" (the name up to the line's last ']', as for the
// profile functions), an entry "key=value" or a key without '=' (which the profile functions
// read as a key with no value, so that it hides a later line of that key for both), or a blank
// line or a comment.
void IniText::Read_Line(Line& line) const {
  const std::string_view body = Body(line);
  const std::string_view trimmed = Trim_Blanks(body);
  std::string_view name;
  line.kind = Kind::Other;
  if (trimmed.empty()) return;
  const std::size_t close = trimmed.front() == '[' ? trimmed.rfind(']') : None;
  if (close != None) {
    line.kind = Kind::Section;
    name = Trim_Blanks(trimmed.substr(1, close - 1));
  } else if (trimmed.front() != ';') {
    line.kind = Kind::Entry;
    name = Trim_Blanks(trimmed.substr(0, trimmed.find('=')));
  } else {
    return;
  }
  line.name_start = static_cast<std::size_t>(name.data() - body.data());
  line.name_size = name.size();
}

// A line's new bytes and its line end go at the end of store_, so that every line is followed
// there by its line end; the old bytes are no line's any more.
void IniText::Write_Line(Line& line, std::string_view body) {
  line.start = store_.size();
  line.size = body.size();
  store_ += body;
  store_ += Bytes(line.end);
  written_ = true;
  Read_Line(line);
}

// Only the first section of a name counts, and in it the first line of the key: the Windows
// profile functions read and write there, so a file shared with them reads alike for both.
std::size_t IniText::Find_Key(std::string_view section, std::string_view key) const {
  const std::size_t header = Find_Section(section);
  if (header == None) return None;
  for (std::size_t i = header + 1; i < lines_[header].next_section; ++i) {
    if (lines_[i].kind == Kind::Entry && Same_Name(Name(lines_[i]), key)) return i;
  }
  return None;
}

// A look-up steps from section line to section line.
std::size_t IniText::Find_Section(std::string_view section) const {
  for (std::size_t i = first_section_; i < lines_.size(); i = lines_[i].next_section) {
    if (Same_Name(Name(lines_[i]), section)) return i;
  }
  return None;
}

// Each section line learns where the next one is.
void IniText::Link_Sections() {
  std::size_t* link = &first_section_;
  std::size_t i = 0;
  for (Line& line : lines_) {
    if (line.kind == Kind::Section) {
      *link = i;
      link = &line.next_section;
    }
    ++i;
  }
  *link = lines_.size();
}

std::string_view IniText::Bytes(End end) { return End_Bytes[static_cast<std::size_t>(end)]; }

// New lines follow the file's own line ends; files that this program creates use Windows line
// ends, friendly to Windows editors.
IniText::End IniText::Line_End() const {
  for (const Line& line : lines_) {
    if (line.end != End::None) return line.end;
  }
  return End::Crlf;
}

// The caller links the sections again once its lines are in.
void IniText::Insert_Line(std::size_t at, std::string_view body) {
  const End end = Line_End();
  if (at > 0 && lines_[at - 1].end == End::None) {
    Line& last = lines_[at - 1];
    last.end = end;
    Write_Line(last, std::string(Body(last)));
  }
  // A lone CR right before an empty line's LF would read as one CR LF, and that line would go.
  const bool lf_follows = at < lines_.size() && lines_[at].size == 0 && lines_[at].end == End::Lf;
  Line line;
  line.end = end == End::Cr && lf_follows ? End::Crlf : end;
  Write_Line(line, body);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}
