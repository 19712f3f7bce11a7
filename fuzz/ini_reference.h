// The fuzzer's own reading of an INI text, written apart from the store to check it against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of the text: its bytes without the line end, in the text itself, followed there by
// its line end ("\r\n", "\n", a lone "\r", or none for a last line that has none); and what the
// line names, worked out once. A UTF-8 mark at the start is no line's. A line is kept small,
// since every input makes two lists of them.
struct RefLine {
  enum class Kind : std::uint8_t { Other, Section, Key };

  std::string_view body;
  std::string_view name;  // the section's or the key's, as the kind says
  std::uint8_t end_size = 0;
  Kind kind = Kind::Other;

  std::string_view end() const { return {body.data() + body.size(), end_size}; }
  // The name of a section line "[name]", up to its last ']' (blanks around the line and the
  // name dropped).
  std::optional<std::string_view> section() const {
    return kind == Kind::Section ? std::optional(name) : std::nullopt;
  }
  // The key of an entry line "key=value", or of a line "key" without a value; comments (';'),
  // blank lines and section lines have none.
  std::optional<std::string_view> key() const {
    return kind == Kind::Key ? std::optional(name) : std::nullopt;
  }
};

// The lines point into text, which must outlive them.
std::vector<RefLine> Ref_Lines(std::string_view text);
std::vector<RefLine> Ref_Lines(std::string&& text) = delete;

// ASCII letters match whatever their case; every other byte only itself.
bool Ref_Same_Name(std::string_view a, std::string_view b);

// The first line that starts a section of that name.
std::optional<std::size_t> Ref_Find_Section(const std::vector<RefLine>& lines,
                                            std::string_view section);

// The first line of that key inside the first section of that name.
std::optional<std::size_t> Ref_Find_Key(const std::vector<RefLine>& lines, std::string_view section,
                                        std::string_view key);

// What a read of that key must give: the value without surrounding blanks and then without a
// pair of quotes around it, cut at its first NUL and to 1023 bytes; the empty text when the key
// is missing or has no '='.
std::string Ref_Value(const std::vector<RefLine>& lines, std::string_view section,
                      std::string_view key);
