// The properties both settings fuzz targets check of a settings text: every read agrees with the
// fuzzer's own reader, and a save changes its keys' values and keeps every other line as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/ini_reference.h"

// Reports a broken property and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

// Fails with the message that what builds; it is built only then, since checks run by the
// thousand for every input.
template <typename Message>
void Check(bool ok, const Message& what) {
  if (!ok) Fail(what());
}

// The bytes in double quotes, with anything but printable ASCII written as \xNN.
std::string Quoted(std::string_view s);

// ASCII letters in the other case.
std::string Flip_Case(std::string_view s);

using Names = std::vector<std::pair<std::string, std::string>>;

// Section and key names to read: the first most sections and the first most keys the text
// holds (so one input stays fast), all their pairings, and one pair cut from the raw bytes.
Names Names_To_Read(const std::vector<RefLine>& lines, std::string_view bytes, std::size_t most);

// How many names of each kind the checks read: many for the target that runs on files, fewer for
// the one in memory, which makes up for them with many more inputs.
inline constexpr std::size_t File_Names = 6;
inline constexpr std::size_t Text_Names = 2;

// A text as the reference reader sees it, worked out once for all the checks of one input: its
// lines, the names to read in it and the value the reference finds for each of them.
struct RefText {
  std::vector<RefLine> lines;
  Names names;
  std::vector<std::string> values;  // one for each of names, in the same order
};

// Its lines point into text, which must outlive them.
RefText Ref_Text(std::string_view text, std::size_t most_names);
RefText Ref_Text(std::string&& text, std::size_t most_names) = delete;

// Every read of the names in text gives what the reference reader finds, whatever the letter
// case. read(section, key) is a read as the store answers it: the value or the empty text; a
// template parameter, so that each read is a plain call, not one through a std::function.
template <typename Read>
void Check_Reads(const RefText& text, const Read& read) {
  for (std::size_t n = 0; n < text.names.size(); ++n) {
    const std::string& section = text.names[n].first;
    const std::string& key = text.names[n].second;
    const std::string& want = text.values[n];
    const std::string got = read(section, key);
    const auto where = [&] { return "[" + Quoted(section) + "] " + Quoted(key); };
    Check(got == want, [&] {
      return "read " + where() + " gave " + Quoted(got) + ", expected " + Quoted(want);
    });
    Check(read(Flip_Case(section), Flip_Case(key)) == got,
          [&] { return "read " + where() + " depends on letter case"; });
  }
}

// One value a save stores.
struct Saved {
  std::string section;
  std::string key;
  std::string value;
};

// The save of the settings dialog, chosen by the input's first byte: level 1..5, then side 0..1.
std::vector<Saved> Dialog_Save(std::string_view bytes);

// The text after saving values (in that order) into before: each saved key sits where it stood,
// with its spelling up to the value kept, or is added to its section or in a new section at the
// end; every other line and line end stands as it was; every other key reads as before.
void Check_Saved_Text(const RefText& before, const RefText& after,
                      const std::vector<Saved>& values);
