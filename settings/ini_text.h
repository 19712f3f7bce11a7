// The text of an INI file as lines: finds a key's value and sets one, keeping every other line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Section and key names match without regard to ASCII letter case. A line whose first non-blank
// character is ';' is a comment. Blanks (space, tab) around names and values do not count, nor
// does a pair of quotes around a value. Lines end at LF, CR LF or a lone CR; a UTF-8 mark at the
// start is kept but read past. Only the first section of a name counts, as for the Windows
// profile functions, and in it only the first line of a key; a line without '=' is a key
// without a value.
class IniText {
 public:
  explicit IniText(std::string_view text);

  // The value of the first line of that key in the first section of that name; nothing when
  // there is none.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the value of the key in place, or adds the key at the end of the first section of
  // that name, or adds the section at the end of the text. Every other line stays as it was.
  void Set_Value(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

 private:
  struct Line {
    std::string body;  // the line without its line end
    std::string end;   // "\r\n", "\n", "\r", or empty for a last line without one
  };

  std::size_t Find_Key(std::string_view section, std::string_view key) const;
  std::size_t Find_Section(std::string_view section) const;
  std::string Line_End() const;
  void Insert_Line(std::size_t at, std::string body);

  std::string mark_;  // a UTF-8 mark that the text began with
  std::vector<Line> lines_;
};
