// Keeps a text box within a number of bytes of the Japanese double-byte code page.
#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>

// Bytes text takes in Shift_JIS: ASCII and half-width katakana (U+FF61..U+FF9F) take one byte,
// every other UTF-16 unit two, so a character beyond the BMP (a surrogate pair) counts four.
int Shift_Jis_Bytes(QStringView text);

// A validator that never refuses an edit but cuts it to fit: whole characters are removed just
// before the cursor (the end of what was typed or pasted), so the text that stood there before
// the edit stays and no character is ever split. The cursor stays where the kept input ends.
class NameByteLimit : public QValidator {
 public:
  NameByteLimit(int max_bytes, QObject* parent) : QValidator(parent), max_bytes_(max_bytes) {}

  State validate(QString& input, int& pos) const override;

 private:
  int max_bytes_;
};
