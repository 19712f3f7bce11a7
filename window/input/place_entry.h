// Going straight to a board cell by its column and row, typed after G: "G 9 4", "G 1 3 2",
// "G 0 1 4".
#pragma once

#include <QString>

// The keys of one entry and what each says back. A column of one digit, 2 to 9, is complete as
// typed; a leading 1 waits for 0 to 3 (columns 10 to 13), a leading 0 for 1 to 9 (so column 1
// is 0 1). Then a row, 1 to 4, ends the entry at that cell. Any other key ends it with a brief
// word: no timer waits on a player who pauses to think.
class PlaceEntry {
 public:
  struct Step {
    QString said;   // what the key says back, or nothing
    int cell = -1;  // the cell reached (index in reading order) once the row is typed, else -1
  };

  bool Open() const { return stage_ != Stage::Closed; }
  // G: an entry begins.
  Step Begin();
  // A key of an open entry: a digit, or one that cancels it (Qt's key code).
  Step Type(int key);
  // The entry ends unsaid: the board lost the focus, or stopped taking keys.
  void Close() { stage_ = Stage::Closed; }

 private:
  enum class Stage { Closed, Column, Column_Tens, Column_Units, Row };
  Step Cancel();

  Stage stage_ = Stage::Closed;
  int column_ = 0;
};
