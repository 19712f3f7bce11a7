// The About box: the program's title, version and the maker's lines on a borderless panel.
#include "window/dialogs/frm_version.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "assets/asset_paths.h"
#include "window/dialogs/centre_on_owner.h"
#include "window/drawing/resource_picture.h"
#include "window/look/japanese_fonts.h"
#include "window/look/label_factory.h"
#include "window/look/push_button.h"
#include "window/look/window_colours.h"

namespace {

// Translated in the context "frm_Version", the box's own (tr()). The program's name and its
// version are the same in every language.
//: 117 x 13 pixels.
constexpr char Label2_Text[] = QT_TRANSLATE_NOOP("frm_Version", "Pairmindゲーム");
constexpr char Label1_Text[] = "Pairmind";
constexpr char Label7_Text[] = "Ver 1.01";
//: 217 x 13 pixels.
constexpr char Label3_Text[] =
    QT_TRANSLATE_NOOP("frm_Version", "Copyright (C) 2026 Pairmind project");
//: 333 x 9 pixels, in a 9-pixel face that has no room below the line: no g, j, p, q or y.
constexpr char Label4_Text[] =
    QT_TRANSLATE_NOOP("frm_Version", "このプログラムは MIT ライセンスのフリーソフトウェアです。");
constexpr char Label5_Text[] = "Pairmind";
//: 121 x 13 pixels.
constexpr char Label6_Text[] = QT_TRANSLATE_NOOP("frm_Version", "Pairmind bug tracker");
// What a screen reader calls the box, which has no title bar to show a caption: the program's
// name and version with it, since a screen reader reading a dialog leaves out its labels of
// fewer than three words ("Pairmind", "Ver 1.01").
//: What a screen reader calls the About box: %1 the program's name, %2 its version.
constexpr char Box_Name[] = QT_TRANSLATE_NOOP("frm_Version", "%1 %2 のバージョン情報");
constexpr char Close_Text[] = QT_TRANSLATE_NOOP("frm_Version", "閉じる");

constexpr int Label4_Pixels = 9;

constexpr int Client_Width = 345;
constexpr int Client_Height = 165;

const QColor& Ground_Colour = Pure_Red;
const QColor& Panel_Colour = Pale_Cyan;
const QColor& Panel_Outline = Pale_Yellow;
const QColor& Line_Colour = Black;
const QColor& Blue_Text = Pure_Blue;
const QColor& Red_Text = Pure_Red;

const QRect Shape1(4, 4, 337, 157);
// Line1 runs from (12, 72) up to, not including, (336, 72), as a drawn line ends.
const QPoint Line1_From(12, 72);
const QPoint Line1_Last(335, 72);

}  // namespace

frm_Version::frm_Version(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frm_Version"));
  setAccessibleName(
      tr(Box_Name).arg(QString::fromUtf8(Label1_Text), QString::fromUtf8(Label7_Text)));
  QPalette ground = palette();
  ground.setColor(QPalette::Window, Ground_Colour);
  setPalette(ground);
  const QFont plain = Japanese_Font(Ms_PGothic, 9, false, false);
  setFont(plain);
  setFixedSize(Client_Width, Client_Height);

  auto* Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // On a scaled screen the icon's 32 x 32 come from the drawing with twice the pixels.
  const bool scaled = devicePixelRatioF() > 1.0;
  QPixmap icon =
      QPixmap::fromImage(Resource_Picture(scaled ? Asset_Paths::Icon64 : Asset_Paths::Icon32));
  if (scaled) icon.setDevicePixelRatio(2.0);
  Image1->setPixmap(icon);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setGeometry(32, 24, 32, 32);

  // The labels hang from the top of their place, in their own colour or the box's.
  const QFont title = Japanese_Font(Ms_PGothic, 15.75, true, false);
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
  Make_Label(this, "Label2", tr(Label2_Text), {96, 12, 117, 13}, {plain, left, Blue_Text});
  Make_Label(this, "Label1", Label1_Text, {96, 24, 209, 21}, {title, left});
  Make_Label(this, "Label7", Label7_Text, {124, 44, 209, 21},
             {title, Qt::AlignRight | Qt::AlignTop, Red_Text});
  Make_Label(this, "Label3", tr(Label3_Text), {8, 84, 217, 13}, {plain, left});
  // The licence line's box is 9 pixels high: at 8.25 points (11 pixels) its glyphs lost their
  // lowest rows, so the face is set to the box's 9 pixels, whose glyphs fit it and still read.
  QFont licence = Japanese_Font(Ms_PGothic, 8.25, false, false);
  licence.setPixelSize(Label4_Pixels);
  Make_Label(this, "Label4", tr(Label4_Text), {8, 104, 333, Label4_Pixels}, {licence, left});
  Make_Label(this, "Label5", Label5_Text, {36, 132, 73, 17},
             {Japanese_Font(Ms_PGothic, 12, false, false), left, Blue_Text});
  Make_Label(this, "Label6", tr(Label6_Text), {108, 136, 121, 13}, {plain, left, Blue_Text});

  QPushButton* cmd_Close = Make_Push_Button(this, "cmd_Close", tr(Close_Text), {288, 128, 49, 25});
  connect(cmd_Close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  cmd_Close->setFocus();
}

void frm_Version::reject() {}

// Shape1 and Line1 lie behind every label, so they are painted on the box itself.
void frm_Version::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(rect(), Ground_Colour);
  painter.fillRect(Shape1, Panel_Outline);
  painter.fillRect(Shape1.adjusted(1, 1, -1, -1), Panel_Colour);
  painter.setPen(Line_Colour);
  painter.drawLine(Line1_From, Line1_Last);
}

void frm_Version::showEvent(QShowEvent* event) {
  Centre_On_Owner(*this);
  QDialog::showEvent(event);
}
