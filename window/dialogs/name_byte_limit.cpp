// Keeps a text box within a number of bytes of the Japanese double-byte code page.
#include "window/dialogs/name_byte_limit.h"

namespace {

bool Is_Single_Byte(QChar c) {
  const char16_t u = c.unicode();
  return u <= 0x7F || (u >= 0xFF61 && u <= 0xFF9F);
}

// UTF-16 units of the whole character that ends just before index end.
qsizetype Character_Before(const QString& text, qsizetype end) {
  if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate()) return 2;
  return 1;
}

}  // namespace

int Shift_Jis_Bytes(QStringView text) {
  int bytes = 0;
  for (const QChar c : text) bytes += Is_Single_Byte(c) ? 1 : 2;
  return bytes;
}

QValidator::State NameByteLimit::validate(QString& input, int& pos) const {
  int bytes = Shift_Jis_Bytes(input);
  qsizetype cursor = pos < 0 ? 0 : (pos > input.size() ? input.size() : pos);
  while (bytes > max_bytes_ && cursor > 0) {
    const qsizetype units = Character_Before(input, cursor);
    bytes -= Shift_Jis_Bytes(QStringView(input).sliced(cursor - units, units));
    input.remove(cursor - units, units);
    cursor -= units;
  }
  // Only text set with the cursor at its start can still be too long: cut its end.
  while (bytes > max_bytes_) {
    const qsizetype units = Character_Before(input, input.size());
    bytes -= Shift_Jis_Bytes(QStringView(input).sliced(input.size() - units, units));
    input.chop(units);
  }
  pos = static_cast<int>(cursor);
  return Acceptable;
}
