// What a person at the table sees: each cell's back, face or bare table, the captions, whether
// the board takes presses; and, as it happens, every face turned up and every fresh deal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/board_geometry.h"
#include "game/shown_view.h"
#include "game/table_view.h"

// Told of what a person at the table would notice as it happens.
class SightWatcher {
 public:
  virtual ~SightWatcher() = default;
  virtual void Face_Shown(int x, int y, int rank) = 0;
  // Fifty-two backs laid out afresh: a new deal, where nothing seen before counts any more.
  virtual void Board_Dealt() = 0;
};

// The captions and enabled states, and the watcher told of each face and deal as it is drawn;
// a cell off the board ends the program.
class SightLog : public TableView {
 public:
  SightLog();

  void Watch(SightWatcher* watcher) { watcher_ = watcher; }

  void Set_Backcard_All() override;
  void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                        std::int16_t Pos_Y2) override;
  void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Putcard_One(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void Clear_Putcards(std::int16_t) override {}
  void Set_Caption(Element e, const std::string& text) override;
  std::string Get_Caption(Element e) override { return Caption(e); }
  void Set_Enabled(Element e, bool enabled) override;

  const std::string& Caption(Element e) const { return captions_[Slot(e)]; }
  bool Enabled(Element e) const { return enabled_[Slot(e)]; }

 private:
  static std::size_t Slot(Element e) { return static_cast<std::size_t>(e); }

  static constexpr std::size_t Elements = static_cast<std::size_t>(Element::Cmd_Setup) + 1;

  std::array<std::string, Elements> captions_;
  std::array<bool, Elements> enabled_{};
  SightWatcher* watcher_ = nullptr;
};

// Holds the log so that it is made before the sight that passes calls on to it.
struct SightLogHolder {
  SightLog log_;
};

class TableSight : private SightLogHolder, public ShownView {
 public:
  // What Cell gives besides a rank 1..13 shown face up.
  static constexpr int Back = 0;
  static constexpr int Bare = -1;

  TableSight() : ShownView(log_) {}

  void Watch(SightWatcher* watcher) { log_.Watch(watcher); }

  // Cell (x, y), column 1..13 and row 1..4: the rank face up, Back or Bare (also before any
  // drawing).
  int Cell(int x, int y) const;
  const std::string& Caption(Element e) const { return log_.Caption(e); }
  bool Enabled(Element e) const { return log_.Enabled(e); }
};
