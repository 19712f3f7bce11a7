// The table window: board, piles, counters, names, prompt and buttons; it hosts the game.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/shown_view.h"
#include "game/table_view.h"
#include "settings/language_setting.h"
#include "window/accessible/board_access.h"
#include "window/accessible/status_line.h"
#include "window/drawing/card_painter.h"
#include "window/drawing/picture_surface.h"
#include "window/input/board_press.h"
#include "window/news/table_speech.h"
#ifdef Q_OS_WIN
#include "window/uia/uia_news.h"
#endif

struct Module1;
class Platform;
class QCloseEvent;
class QLabel;
class QPaintEvent;
class QPushButton;

// The program's start-up window, alive until the program ends. The rules drive it through the
// table view contract; it hands presses on the board and clicks on the start / abort and quit
// buttons to the rules, opens the settings dialog on the rules and opens the About box.
class frm_Main : public QWidget, public TableView {
 public:
  // The tables go only to the game that the window hosts. language is the language of this run
  // and of the next start, which the settings dialog shows and saves.
  frm_Main(Module1& tables, Platform& platform, LanguageSetting language = LanguageSetting());

  // The load event: the rules' start-up, which shows the window once the second-copy test has
  // passed.
  void Form_Load();

  // The table view contract; each change is on the screen when the call returns. Every
  // operation passes through view_, which records what the board and piles show.
  void Set_Backcard_All() override;
  void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                        std::int16_t Pos_Y2) override;
  void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                       std::int16_t Pos_Y) override;
  void Clear_Putcards(std::int16_t Target) override;
  void Set_Caption(Element e, const std::string& text) override;
  std::string Get_Caption(Element e) override;
  void Set_Enabled(Element e, bool enabled) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The close box ends the program without a question, whatever is running.
  void closeEvent(QCloseEvent* event) override;
  // Tab and Shift+Tab as Qt has them; a control being disabled leaves its focus to the board.
  bool focusNextPrevChild(bool next) override;

 private:
  void Build_Window();
  void Build_Labels();
  void Build_Buttons();
  void Connect_Events();
  void Show_Window();
  QWidget* Element_Widget(Element e);
  // Element e shows the rules' caption text in the language the program speaks, and keeps the
  // text itself for Get_Caption; nothing is told of it.
  void Show_Caption(Element e, const std::string& text);

  // What the window itself does for each operation: the painter draws, the elements take their
  // captions and enabled states.
  class Drawing : public TableView {
   public:
    explicit Drawing(frm_Main& window) : window_(window) {}
    void Set_Backcard_All() override;
    void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) override;
    void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                          std::int16_t Pos_Y2) override;
    void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) override;
    void Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                         std::int16_t Pos_Y) override;
    void Clear_Putcards(std::int16_t Target) override;
    void Set_Caption(Element e, const std::string& text) override;
    std::string Get_Caption(Element e) override;
    void Set_Enabled(Element e, bool enabled) override;

   private:
    frm_Main& window_;
  };

  void Cmd_Setup_Click();
  void Cmd_Ver_Click();

  Platform& platform_;
  LanguageSetting language_;

  // Children of the window (Qt's parent-child tree owns them).
  QLabel* Lbl_Msg = nullptr;
  QLabel* Lbl_PlayerName = nullptr;
  QLabel* Lbl_ComName = nullptr;
  std::array<QLabel*, 2> Lbl_Point{};
  QPushButton* Cmd_Restart = nullptr;
  QPushButton* Cmd_Setup = nullptr;
  QPushButton* Cmd_Quit = nullptr;
  QPushButton* Cmd_Ver = nullptr;
  PictureSurface* Pic_DispCards;
  std::array<PictureSurface*, 2> Pic_PutCards;

  CardPainter painter_;
  Drawing drawing_{*this};
  ShownView view_{drawing_};
  Game game_;
  BoardPress board_press_;
  TableSpeech* speech_ = nullptr;  // a child of the window
  BoardAccess* access_ = nullptr;  // a child of the window
  // The bridges that carry the news to the screen readers: to AT-SPI, and to UI Automation.
  std::unique_ptr<StatusLine> status_line_;
#ifdef Q_OS_WIN
  std::unique_ptr<UiaNews> uia_news_;
#endif
};
