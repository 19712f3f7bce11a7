// The name box of the settings dialog holds at most 8 bytes of Shift_JIS, in whole characters.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "tests/window/dialog_test_tools.h"
#include "tests/window/option_dialog_fixture.h"
#include "window/dialogs/frm_option.h"
#include "window/dialogs/name_byte_limit.h"

namespace {

// The way input reaches the box: a typed case goes through Type_Text, a pasted one through the
// clipboard.
enum class Entry { Typed, Pasted };

struct LimitCase {
  const char* what;
  const char* start;  // the box's text, with the cursor at cursor
  // Cursor positions count UTF-16 units, not bytes or characters: 😀 is one character of two units,
  // so typing it after ABCD moves the cursor from 4 to 6.
  int cursor;
  Entry entry;
  const char* input;
  const char* kept;
  int cursor_after;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of LimitCase; a
// failure then shows the case's description instead of raw bytes.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.what; }

// OptionDialogTest is a plain fixture without a parameter, so the parameter interface is mixed in
// beside it.
class NameByteLimitTest : public OptionDialogTest, public testing::WithParamInterface<LimitCase> {};

}  // namespace

TEST_P(NameByteLimitTest, KeepsTheTextWithinEightBytes) {
  const LimitCase& c = GetParam();
  frm_Option dialog(game, &owner);
  dialog.show();
  auto& box = Child<QLineEdit>(dialog, "Txt_PlayerName");
  // setText leaves the cursor at the end of the text, so the case's own position has to be set
  // after it. The start texts all fit in 8 bytes, so only the input meets the limit.
  box.setText(QString::fromUtf8(c.start));
  box.setCursorPosition(c.cursor);
  if (c.entry == Entry::Typed) {
    Type_Text(box, QString::fromUtf8(c.input));
  } else {
    // paste() reads the clipboard, so the case's text must be there first.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.input));
    box.paste();
  }
  EXPECT_EQ(box.text(), QString::fromUtf8(c.kept));
  EXPECT_EQ(box.cursorPosition(), c.cursor_after);
}

// What is dropped comes from just before the cursor, the end of the new input, so the text behind
// it survives. Pasting あいうえ between A and B makes 1 + 8 + 1 = 10 bytes; dropping え gives 8, with
// the cursor at 1 + 3 = 4. In the mix, AあBいC takes 7 bytes and う would make 9.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NameByteLimitTest,
    testing::Values(
        LimitCase{"ascii typed past the limit", "", 0, Entry::Typed, "ABCDEFGHIJ", "ABCDEFGH", 8},
        LimitCase{"full-width typed past the limit", "", 0, Entry::Typed, "あいうえお", "あいうえ",
                  4},
        LimitCase{"half-width katakana count one", "", 0, Entry::Typed, "ｱｲｳｴｵｶｷｸｹｺ", "ｱｲｳｴｵｶｷｸ",
                  8},
        LimitCase{"a mix stops before the character that overflows", "", 0, Entry::Typed,
                  "AあBいCう", "AあBいC", 5},
        LimitCase{"no half of a full-width character", "ABCDEFG", 7, Entry::Typed, "あ", "ABCDEFG",
                  7},
        LimitCase{"one more at the limit, typed in the middle", "ABCDEFGH", 4, Entry::Typed, "X",
                  "ABCDEFGH", 4},
        LimitCase{"a paste in the middle is cut, the text after it stays", "AB", 1, Entry::Pasted,
                  "あいうえ", "AあいうB", 4},
        LimitCase{"a paste that fits exactly", "", 0, Entry::Pasted, "ﾃｽﾄ太郎", "ﾃｽﾄ太郎", 5},
        LimitCase{"a paste cut before a full-width character", "ABCD", 4, Entry::Pasted, "EFGあ",
                  "ABCDEFG", 7},
        LimitCase{"a character beyond the BMP counts four", "ABCD", 4, Entry::Typed, "😀", "ABCD😀",
                  6},
        LimitCase{"a character beyond the BMP is never split", "ABCDE", 5, Entry::Pasted, "😀",
                  "ABCDE", 5},
        LimitCase{"a character beyond the BMP pasted at the start of a full text", "ABCDEFGH", 0,
                  Entry::Pasted, "😀", "ABCDEFGH", 0},
        LimitCase{"the first half-width character counts one", "", 0, Entry::Typed, "｡｡｡｡｡｡｡｡｡",
                  "｡｡｡｡｡｡｡｡", 8},
        LimitCase{"the last half-width character counts one", "", 0, Entry::Typed, "ﾟﾟﾟﾟﾟﾟﾟﾟﾟ",
                  "ﾟﾟﾟﾟﾟﾟﾟﾟ", 8}));

struct BytesCase {
  const char* text;
  int bytes;
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ShiftJisBytes : public testing::TestWithParam<BytesCase> {};

// The edges of the one-byte ranges: ASCII ends at U+007F, half-width katakana run from U+FF61
// to U+FF9F; the characters just outside take two bytes.
TEST_P(ShiftJisBytes, CountsOneByteOnlyInsideTheSingleByteRanges) {
  EXPECT_EQ(Shift_Jis_Bytes(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

// 😀 lies outside the BMP and is a surrogate pair in a QString; it counts 4 for the pair.
INSTANTIATE_TEST_SUITE_P(Edges, ShiftJisBytes,
                         testing::Values(BytesCase{"\x7F", 1}, BytesCase{"\u0080", 2},
                                         BytesCase{"\uFF60", 2}, BytesCase{"\uFF61", 1},
                                         BytesCase{"\uFF9F", 1}, BytesCase{"\uFFA0", 2},
                                         BytesCase{"😀", 4}, BytesCase{"", 0}));

struct ValidateCase {
  const char* what;
  const char* input;
  int pos;
  const char* kept;
  int pos_after;
};

void PrintTo(const ValidateCase& c, std::ostream* out) { *out << c.what; }

class NameByteLimitValidate : public testing::TestWithParam<ValidateCase> {};

// Text set from code arrives with the cursor anywhere, also at the start: it is cut too.
TEST_P(NameByteLimitValidate, CutsAnOverlongTextToEightBytes) {
  const ValidateCase& c = GetParam();
  const NameByteLimit limit(8, nullptr);
  // validate takes text and cursor by reference and cuts them in place, hence the local copies.
  QString input = QString::fromUtf8(c.input);
  int pos = c.pos;
  // The cut text is reported as acceptable: on Invalid a QLineEdit would undo the whole edit
  // instead of keeping the part that fits.
  EXPECT_EQ(limit.validate(input, pos), QValidator::Acceptable);
  EXPECT_EQ(input, QString::fromUtf8(c.kept));
  EXPECT_EQ(pos, c.pos_after);
}

// Characters before the cursor go first, and with none there the end is cut. With the cursor at 2,
// B and then A are removed, which leaves CDEFGHIJ and position 0. ABCDEFG😀 takes 11 bytes; the
// pair goes as a whole, leaving 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameByteLimitValidate,
    testing::Values(ValidateCase{"cursor at the start", "ABCDEFGHIJ", 0, "ABCDEFGH", 0},
                    ValidateCase{"cursor at the start, a pair at the end", "ABCDEFG😀", 0, "ABCDEFG",
                                 0},
                    ValidateCase{"cursor after two", "ABCDEFGHIJ", 2, "CDEFGHIJ", 0},
                    ValidateCase{"full-width, cursor at the start", "あいうえお", 0, "あいうえ", 0},
                    ValidateCase{"within the limit", "ABCDEFGH", 0, "ABCDEFGH", 0}));
