// The About box: the program's title, version and the maker's lines on a borderless panel.
#include "window/frm_version.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "assets/asset_paths.h"
#include "window/centre_on_owner.h"
#include "window/japanese_fonts.h"
#include "window/push_button.h"

namespace {

// Builds a fixed-size dialog of 345 x 165 pixels in its constructor: an icon, seven text labels
// and one button, all at set coordinates. The ground, the panel and the dividing line are not
// widgets; paintEvent draws them from the constants below, beneath the children. Each show event
// places the dialog by its owner before the base handler runs. The button ends the dialog through
// done(), because reject(), where Qt's own ways of dismissing a dialog lead, does nothing here.
constexpr char Label2_Text[] = "Pairmindゲーム";
constexpr char Label1_Text[] = "Pairmind";
constexpr char Label7_Text[] = "Ver 1.01";
constexpr char Label3_Text[] = "Copyright (C) 2026 Pairmind project";
constexpr char Label4_Text[] = "このプログラムは MIT ライセンスのフリーソフトウェアです。";
constexpr char Label5_Text[] = "Pairmind";
constexpr char Label6_Text[] = "Pairmind bug tracker";
// What a screen reader calls the box, which has no title bar to show a caption.
constexpr char Box_Name[] = "Pairmindのバージョン情報";
constexpr char Close_Text[] = "閉じる";

constexpr int Client_Width = 345;
constexpr int Client_Height = 165;

const QColor Ground_Colour(255, 0, 0);
const QColor Panel_Colour(192, 255, 255);
const QColor Panel_Outline(255, 255, 192);
const QColor Line_Colour(0, 0, 0);
const QColor Blue_Text(0, 0, 255);
const QColor Red_Text(255, 0, 0);

// Leaves a border of 4 pixels on each side: 345 - 4 - 337 = 4 across and 165 - 4 - 157 = 4 down. A
// change of the client size needs a matching change here.
const QRect Shape1(4, 4, 337, 157);
// Line1 runs from (12, 72) up to, not including, (336, 72), as a drawn line ends.
const QPoint Line1_From(12, 72);
const QPoint Line1_Last(335, 72);

// The parent owns the label it returns. A null colour keeps the text colour the label already has
// from its parent or the application. No background is filled, so the panel painted on the box
// shows through.
QLabel* Make_Label(QWidget* parent, const char* name, const char* text, QRect place,
                   const QFont& font, const QColor* colour, Qt::Alignment alignment) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setFont(font);
  if (colour != nullptr) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *colour);
    label->setPalette(palette);
  }
  label->setGeometry(place);
  return label;
}

}  // namespace

frm_Version::frm_Version(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frm_Version"));
  setAccessibleName(QString::fromUtf8(Box_Name));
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
  QPixmap icon(QString::fromLatin1(scaled ? Asset_Paths::Icon64 : Asset_Paths::Icon32));
  // With a ratio of 2 the larger picture is laid out at half its pixel size, so 64 pixels fill the
  // 32 of the label; without it only the top left quarter would fit.
  if (scaled) icon.setDevicePixelRatio(2.0);
  Image1->setPixmap(icon);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setGeometry(32, 24, 32, 32);

  const QFont title = Japanese_Font(Ms_PGothic, 15.75, true, false);
  const Qt::Alignment left = Qt::AlignLeft;
  Make_Label(this, "Label2", Label2_Text, {96, 12, 117, 13}, plain, &Blue_Text, left);
  Make_Label(this, "Label1", Label1_Text, {96, 24, 209, 21}, title, nullptr, left);
  Make_Label(this, "Label7", Label7_Text, {124, 44, 209, 21}, title, &Red_Text, Qt::AlignRight);
  Make_Label(this, "Label3", Label3_Text, {8, 84, 217, 13}, plain, nullptr, left);
  Make_Label(this, "Label4", Label4_Text, {8, 104, 333, 9},
             Japanese_Font(Ms_PGothic, 8.25, false, false), nullptr, left);
  Make_Label(this, "Label5", Label5_Text, {36, 132, 73, 17},
             Japanese_Font(Ms_PGothic, 12, false, false), &Blue_Text, left);
  Make_Label(this, "Label6", Label6_Text, {108, 136, 121, 13}, plain, &Blue_Text, left);

  QPushButton* cmd_Close = Make_Push_Button(this, "cmd_Close", Close_Text, {288, 128, 49, 25});
  // done() sets the result and hides the box without passing through reject(), so the empty
  // override below does not block it.
  connect(cmd_Close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  cmd_Close->setFocus();
}

// QDialog sends Escape here, and a request to close the window too; as nothing hides the box, it
// stays open and Qt ignores the close request.
void frm_Version::reject() {}

// Shape1 and Line1 lie behind every label, so they are painted on the box itself.
void frm_Version::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // Painted from back to front: each fill covers the middle of the one before and leaves its rim
  // in view.
  painter.fillRect(rect(), Ground_Colour);
  painter.fillRect(Shape1, Panel_Outline);
  // One pixel less on each side, so the fill before it remains as a one-pixel outline.
  painter.fillRect(Shape1.adjusted(1, 1, -1, -1), Panel_Colour);
  painter.setPen(Line_Colour);
  painter.drawLine(Line1_From, Line1_Last);
}

void frm_Version::showEvent(QShowEvent* event) {
  Centre_On_Owner(*this);
  QDialog::showEvent(event);
}
