// The table window's layout and look: its elements, their places, colours and fonts, the shapes.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "assets/asset_paths.h"
#include "game/prompts.h"
#include "settings/settings_keys.h"
#include "window/frm_main.h"
#include "window/japanese_fonts.h"
#include "window/own_pictures.h"
#include "window/push_button.h"

namespace {

constexpr char Caption_Setup[] = "設定(&O)";
constexpr char Caption_Quit[] = "終了(&Q)";
constexpr char Caption_Ver[] = "Ver";
constexpr char Caption_Point[] = "0";

constexpr QSize Client_Size(678, 527);
const QColor Ground_Colour(255, 255, 192);
const QColor Msg_Ground(224, 224, 224);
const QColor Panel_Colour(0, 0, 255);
const QColor Shadow_Colour(0, 0, 0);
const QColor Player_Text(255, 0, 0);
const QColor Com_Text(0, 0, 0);
const QColor Point_Text(255, 255, 0);

constexpr QRect Shape3_Place(8, 40, 665, 305);   // the board's shadow
constexpr QRect Shape1_Place(4, 348, 665, 169);  // the panel
constexpr QRect Shape2_Place(8, 352, 665, 169);  // the panel's shadow

QLabel* Make_Label(QWidget* parent, const char* name, QRect place, const QFont& font,
                   Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

void Set_Colours(QLabel& label, const QColor* ground, const QColor& text) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, text);
  if (ground != nullptr) {
    palette.setColor(QPalette::Window, *ground);
    label.setAutoFillBackground(true);
  }
  label.setPalette(palette);
}

void Single_Line_Frame(QLabel& label) {
  label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label.setLineWidth(1);
}

// A solid fill, with an outline in the system's window-text colour where the shape has one.
void Paint_Shape(QPainter& painter, QRect place, const QColor& fill, bool outline) {
  painter.fillRect(place, fill);
  if (!outline) return;
  painter.setPen(QApplication::palette().color(QPalette::WindowText));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(place.adjusted(0, 0, -1, -1));
}

}  // namespace

void frm_Main::Build_Window() {
  setObjectName(QStringLiteral("frm_Main"));
  setWindowTitle(QString::fromUtf8(Program_Title));
  // Title bar with the icon, the system menu and the close box, but no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(Client_Size);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Ground_Colour);
  setPalette(palette);
  setAutoFillBackground(true);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Read_Own_Picture(Asset_Paths::Icon16)));
  icon.addPixmap(QPixmap::fromImage(Read_Own_Picture(Asset_Paths::Icon32)));
  // A scaled screen shows the 32-pixel icon from a drawing with that many pixels, not enlarged.
  if (devicePixelRatioF() > 1.0) {
    icon.addPixmap(QPixmap::fromImage(Read_Own_Picture(Asset_Paths::Icon64)));
  }
  setWindowIcon(icon);

  Pic_DispCards->move(4, 36);
  Pic_PutCards[0]->move(132, 356);
  Pic_PutCards[1]->move(132, 436);
  Pic_DispCards->setObjectName(QStringLiteral("Pic_DispCards"));
  Pic_PutCards[0]->setObjectName(QStringLiteral("Pic_PutCards(0)"));
  Pic_PutCards[1]->setObjectName(QStringLiteral("Pic_PutCards(1)"));
  Pic_DispCards->setEnabled(false);

  Build_Labels();
  Build_Buttons();
}

void frm_Main::Build_Labels() {
  const QFont msg_font = Japanese_Font(Ms_PGothic, 15.75, false, false);
  const QFont name_font = Japanese_Font(Ms_Gothic, 18, true, false);
  const QFont point_font = Japanese_Font(Ms_Gothic, 27.75, false, true);
  const Qt::Alignment centred = Qt::AlignCenter;

  Lbl_Msg =
      Make_Label(this, "Lbl_Msg", {4, 4, 353, 29}, msg_font, Qt::AlignLeft | Qt::AlignVCenter);
  Set_Colours(*Lbl_Msg, &Msg_Ground, QApplication::palette().color(QPalette::ButtonText));
  Single_Line_Frame(*Lbl_Msg);

  const QColor name_ground = QApplication::palette().color(QPalette::Base);
  Lbl_PlayerName = Make_Label(this, "Lbl_PlayerName", {8, 356, 113, 25}, name_font, centred);
  Set_Colours(*Lbl_PlayerName, &name_ground, Player_Text);
  Single_Line_Frame(*Lbl_PlayerName);
  Lbl_PlayerName->setText(QString::fromUtf8(Player_Name_Default));

  Lbl_ComName = Make_Label(this, "Lbl_ComName", {8, 436, 113, 25}, name_font, centred);
  Set_Colours(*Lbl_ComName, &name_ground, Com_Text);
  Single_Line_Frame(*Lbl_ComName);
  // The first-run level until the start-up has read the settings.
  Lbl_ComName->setText(QString::fromUtf8(Com_Name_Prefix) + QString::fromLatin1(First_Run_Level));

  // Transparent ground: the blue panel shows around the digits.
  Lbl_Point[0] = Make_Label(this, "Lbl_Point(0)", {12, 388, 105, 37}, point_font, centred);
  Lbl_Point[1] = Make_Label(this, "Lbl_Point(1)", {12, 468, 105, 37}, point_font, centred);
  for (QLabel* point : Lbl_Point) {
    Set_Colours(*point, nullptr, Point_Text);
    point->setText(QString::fromUtf8(Caption_Point));
  }
}

void frm_Main::Build_Buttons() {
  Cmd_Restart = Make_Push_Button(this, "Cmd_Restart", Caption_Start, {360, 4, 89, 25});
  Cmd_Setup = Make_Push_Button(this, "Cmd_Setup", Caption_Setup, {452, 4, 89, 25});
  Cmd_Quit = Make_Push_Button(this, "Cmd_Quit", Caption_Quit, {544, 4, 89, 25});
  Cmd_Ver = Make_Push_Button(this, "Cmd_Ver", Caption_Ver, {636, 4, 37, 25});
  setTabOrder(Cmd_Restart, Cmd_Setup);
  setTabOrder(Cmd_Setup, Cmd_Quit);
  setTabOrder(Cmd_Quit, Cmd_Ver);
}

// Back to front on the ground: the board's shadow, the panel's shadow, the panel. The labels,
// the picture surfaces and the buttons are children and lie above all of it.
void frm_Main::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint_Shape(painter, Shape3_Place, Shadow_Colour, true);
  Paint_Shape(painter, Shape2_Place, Shadow_Colour, true);
  Paint_Shape(painter, Shape1_Place, Panel_Colour, false);
}
