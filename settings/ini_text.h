// The text of an INI file as lines: finds a key's value and sets one, keeping every other line.
#pragma once

#include <cstddef>
#include <cstdint>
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
  enum class Kind : std::uint8_t { Other, Section, Entry };
  // How a line ends; None for a last line without a line end.
  enum class End : std::uint8_t { None, Lf, Cr, Crlf };

  // A line is a place in store_ and what it was read as: each line is read once, when the text
  // is read or the line is written, so that a look-up compares names and copies nothing.
  struct Line {
    std::size_t start = 0;       // where the line's bytes begin in store_, its line end after them
    std::size_t size = 0;        // their count, without the line end
    std::size_t name_start = 0;  // the section's or the key's name, from the line's start
    std::size_t name_size = 0;
    std::size_t next_section = 0;  // of a section line: the next one, or lines_.size()
    End end = End::None;
    Kind kind = Kind::Other;  // a section line, an entry (a key line) or neither
  };

  static std::string_view Bytes(End end);
  std::string_view Body(const Line& line) const;
  std::string_view Name(const Line& line) const;
  void Read_Line(Line& line) const;
  void Write_Line(Line& line, std::string_view body);
  std::size_t Find_Key(std::string_view section, std::string_view key) const;
  std::size_t Find_Section(std::string_view section) const;
  End Line_End() const;
  void Insert_Line(std::size_t at, std::string_view body);
  void Link_Sections();

  // The text as read, followed by every line a write has made since, each with its line end;
  // lines_ says which bytes are the text's lines, in their order.
  std::string store_;
  std::size_t mark_size_ = 0;  // a UTF-8 mark that the text began with
  std::vector<Line> lines_;
  std::size_t first_section_ = 0;  // the first section line, or lines_.size()
  bool written_ = false;           // whether a line was written since the text was read
};
