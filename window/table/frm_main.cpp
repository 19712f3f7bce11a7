// The table window's life: building it, its load event, its buttons and its close box.
#include "window/table/frm_main.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "platform/event_wait.h"
#include "platform/platform.h"
#include "window/dialogs/frm_option.h"
#include "window/dialogs/frm_version.h"

namespace {

// Long enough for any display to map a window, short enough never to seem stuck.
constexpr int Expose_Wait_Ms = 2000;

// Lets the window system map and expose the window, handling no input meanwhile: the load
// event is still running and no handler of the window may run before it ends.
void Wait_Until_Exposed(QWidget& window) {
  Wait_In_Event_Loop(QDeadlineTimer(Expose_Wait_Ms), QEventLoop::ExcludeUserInputEvents, [&] {
    return window.windowHandle() == nullptr || window.windowHandle()->isExposed();
  });
}

}  // namespace

frm_Main::frm_Main(Module1& tables, Platform& platform, LanguageSetting language)
    : QWidget(nullptr),
      platform_(platform),
      language_(language),
      Pic_DispCards(new PictureSurface(CardPainter::Board_Size, this)),
      Pic_PutCards{new PictureSurface(CardPainter::Pile_Size, this),
                   new PictureSurface(CardPainter::Pile_Size, this)},
      painter_(*Pic_DispCards, *Pic_PutCards[0], *Pic_PutCards[1]),
      game_(tables, *this, platform),
      board_press_(
          *Pic_DispCards,
          [this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
            game_.Pic_DispCards_MouseDown(Button, Shift, X, Y);
          },
          [this](std::int16_t Pos_X, std::int16_t Pos_Y) { game_.Press_Cell(Pos_X, Pos_Y); }) {
  Build_Window();
  Connect_Events();
  speech_ = new TableSpeech(
      *this, {*Lbl_Msg, *Lbl_ComName, Lbl_Point, {Pic_PutCards[0], Pic_PutCards[1]}});
  status_line_ = std::make_unique<StatusLine>(*Lbl_Msg, view_.Shown(), speech_->Source());
#ifdef Q_OS_WIN
  uia_news_ = std::make_unique<UiaNews>(*this, speech_->Source());
#endif
  access_ = new BoardAccess(*this, view_.Shown(), *Pic_DispCards,
                            {Pic_PutCards[0], Pic_PutCards[1]}, board_press_, *Cmd_Ver,
                            *Cmd_Restart, *speech_, [this] { return game_.Game_Running(); });
  speech_->Join_Tab_Order(*Pic_DispCards);
}

void frm_Main::Connect_Events() {
  connect(Cmd_Restart, &QPushButton::clicked, this, [this] {
    access_->Start_Clicked();
    game_.Cmd_Restart_Click();
  });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { game_.Cmd_Quit_Click(); });
  connect(Cmd_Setup, &QPushButton::clicked, this, [this] { Cmd_Setup_Click(); });
  connect(Cmd_Ver, &QPushButton::clicked, this, [this] { Cmd_Ver_Click(); });
}

// The start-up reads how the news is spoken before any card can be turned.
void frm_Main::Form_Load() {
  game_.Form_Load([this] { Show_Window(); });
  speech_->Source().Set_Form(game_.Speech_Form());
}

// Centred on the screen, on it and painted in its initial look before the start-up goes on.
void frm_Main::Show_Window() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen->availableGeometry().center());
    // The client area is centred; the window system puts its frame around it.
    setGeometry(place);
  }
  show();
  // The window opens with the focus on the first button of the tab order; left to itself, Qt
  // would give it to the first control made that takes the focus, a score.
  Cmd_Restart->setFocus(Qt::OtherFocusReason);
  Wait_Until_Exposed(*this);
  repaint();
}

void frm_Main::closeEvent(QCloseEvent* event) {
  event->accept();
  platform_.End_Program();
}

// Qt moves the focus off a control it disables as if Tab had been pressed there.
bool frm_Main::focusNextPrevChild(bool next) {
  const QWidget* focused = focusWidget();
  if (focused != nullptr && focused != this && !focused->isEnabled()) {
    access_->Take_Displaced_Focus();
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void frm_Main::Cmd_Setup_Click() {
  frm_Option dialog(game_, this, &language_);
  if (dialog.exec() != QDialog::Accepted) return;
  speech_->Source().Set_Form(game_.Speech_Form());
  speech_->Tell_In_Table({News::Kind::Prompt, dialog.Saved_Settings()});
}

void frm_Main::Cmd_Ver_Click() {
  frm_Version box(this);
  box.exec();
}
