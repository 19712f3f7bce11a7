// The table window's layout and look: its elements, their places, colours and fonts, the shapes.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "assets/asset_paths.h"
#include "game/com_name.h"
#include "game/prompts.h"
#include "platform/game_texts.h"
#include "window/drawing/resource_picture.h"
#include "window/look/japanese_fonts.h"
#include "window/look/label_factory.h"
#include "window/look/push_button.h"
#include "window/look/window_colours.h"
#include "window/table/frm_main.h"

namespace {

// The window's own captions, translated in the context "frm_Main".
constexpr char Caption_Setup[] = QT_TRANSLATE_NOOP("frm_Main", "設定(&O)");
constexpr char Caption_Quit[] = QT_TRANSLATE_NOOP("frm_Main", "終了(&Q)");
//: The version button, 37 pixels wide.
constexpr char Caption_Ver[] = QT_TRANSLATE_NOOP("frm_Main", "Ver");
constexpr char Caption_Point[] = "0";

QString Tr(const char* text) { return QCoreApplication::translate("frm_Main", text); }

constexpr QSize Client_Size(678, 527);
const QColor& Ground_Colour = Pale_Yellow;
const QColor& Msg_Ground = Light_Grey;
const QColor& Panel_Colour = Pure_Blue;
const QColor& Shadow_Colour = Black;
const QColor& Player_Text = Pure_Red;
const QColor& Com_Text = Black;
const QColor& Point_Text = Pure_Yellow;

constexpr QRect Shape3_Place(8, 40, 665, 305);   // the board's shadow
constexpr QRect Shape1_Place(4, 348, 665, 169);  // the panel
constexpr QRect Shape2_Place(8, 352, 665, 169);  // the panel's shadow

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
  setWindowTitle(Game_Text(Program_Title));
  // Title bar with the icon, the system menu and the close box, but no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(Client_Size);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Ground_Colour);
  setPalette(palette);
  setAutoFillBackground(true);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Resource_Picture(Asset_Paths::Icon16)));
  icon.addPixmap(QPixmap::fromImage(Resource_Picture(Asset_Paths::Icon32)));
  // A scaled screen shows the 32-pixel icon from a drawing with that many pixels, not enlarged.
  if (devicePixelRatioF() > 1.0) {
    icon.addPixmap(QPixmap::fromImage(Resource_Picture(Asset_Paths::Icon64)));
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
  const LabelLook msg{Japanese_Font(Ms_PGothic, 15.75, false, false),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QApplication::palette().color(QPalette::ButtonText), Msg_Ground, true};
  Lbl_Msg = Make_Label(this, "Lbl_Msg", "", {4, 4, 353, 29}, msg);
  Show_Caption(Element::Lbl_Msg, "");

  const QFont name_font = Japanese_Font(Ms_Gothic, 18, true, false);
  const QColor name_ground = QApplication::palette().color(QPalette::Base);
  Lbl_PlayerName = Make_Label(this, "Lbl_PlayerName", "", {8, 356, 113, 25},
                              {name_font, Qt::AlignCenter, Player_Text, name_ground, true});
  Show_Caption(Element::Lbl_PlayerName, Player_Name_Default);
  // The first-run level until the start-up has read the settings.
  Lbl_ComName = Make_Label(this, "Lbl_ComName", "", {8, 436, 113, 25},
                           {name_font, Qt::AlignCenter, Com_Text, name_ground, true});
  Show_Caption(Element::Lbl_ComName, Com_Name_First_Run());

  // Transparent ground: the blue panel shows around the digits.
  const LabelLook point{Japanese_Font(Ms_Gothic, 27.75, false, true), Qt::AlignCenter, Point_Text};
  Lbl_Point[0] = Make_Label(this, "Lbl_Point(0)", Caption_Point, {12, 388, 105, 37}, point);
  Lbl_Point[1] = Make_Label(this, "Lbl_Point(1)", Caption_Point, {12, 468, 105, 37}, point);
  Show_Caption(Element::Lbl_Point_0, Caption_Point);
  Show_Caption(Element::Lbl_Point_1, Caption_Point);
}

void frm_Main::Build_Buttons() {
  Cmd_Restart = Make_Push_Button(this, "Cmd_Restart", "", {360, 4, 89, 25});
  Show_Caption(Element::Cmd_Restart, Caption_Start);
  Cmd_Setup = Make_Push_Button(this, "Cmd_Setup", Tr(Caption_Setup), {452, 4, 89, 25});
  Cmd_Quit = Make_Push_Button(this, "Cmd_Quit", Tr(Caption_Quit), {544, 4, 89, 25});
  Cmd_Ver = Make_Push_Button(this, "Cmd_Ver", Tr(Caption_Ver), {636, 4, 37, 25});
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
