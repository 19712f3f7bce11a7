// The table view that keeps what the table shows: it passes each operation on to another view
// and records the drawing into the one ShownCards that the rest of the program reads.
#pragma once

#include "game/shown_cards.h"
#include "game/table_view.h"

// Put in front of the view that really draws (the table window, the tests' trace, the bench's
// watcher): the rules drive this one, so nothing drawn can miss the record. Each drawing
// operation reaches the next view first and is recorded after, so that a listener told of a
// change finds it already on the screen.
class ShownView : public TableView {
 public:
  explicit ShownView(TableView& next) : next_(next) {}

  ShownCards& Shown() { return shown_; }
  const ShownCards& Shown() const { return shown_; }

  void Set_Backcard_All() override;
  void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                        std::int16_t Pos_Y2) override;
  void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                       std::int16_t Pos_Y) override;
  void Clear_Putcards(std::int16_t Target) override;
  void Set_Caption(Element e, const std::string& text) override { next_.Set_Caption(e, text); }
  std::string Get_Caption(Element e) override { return next_.Get_Caption(e); }
  void Set_Enabled(Element e, bool enabled) override { next_.Set_Enabled(e, enabled); }

 private:
  TableView& next_;
  ShownCards shown_;
};
