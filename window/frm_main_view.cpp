// The table view contract on the table window: drawing goes to the card painter (and what it
// shows to the board's keyboard and accessible side), captions and enabled states to the
// elements, each shown before the call returns.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "window/frm_main.h"
#include "window/push_button.h"

void frm_Main::Set_Backcard_All() {
  painter_.Set_Backcard_All();
  access_->Shown().Show_All_Backs();
}

void frm_Main::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  painter_.Set_Backcard_One(Pos_X, Pos_Y);
  access_->Shown().Show_Back(Pos_X, Pos_Y);
}

void frm_Main::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                std::int16_t Pos_Y2) {
  painter_.Set_Facecard_One(Pos_X1, Pos_Y1, Pos_X2, Pos_Y2);
  access_->Shown().Show_Face(Pos_X1, Pos_Y1, Pos_X2, Pos_Y2);
}

void frm_Main::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  painter_.Set_Backcard_Erase(Pos_X, Pos_Y);
  access_->Shown().Show_Bare(Pos_X, Pos_Y);
}

void frm_Main::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                               std::int16_t Pos_Y) {
  painter_.Set_Putcard_One(Target, Count, Pos_X, Pos_Y);
  access_->Shown().Add_To_Pile(Target, Count, Pos_X, Pos_Y);
}

void frm_Main::Clear_Putcards(std::int16_t Target) {
  painter_.Clear_Putcards(Target);
  access_->Shown().Clear_Pile(Target);
}

QWidget* frm_Main::Element_Widget(Element e) {
  switch (e) {
    case Element::Lbl_Msg:
      return Lbl_Msg;
    case Element::Lbl_PlayerName:
      return Lbl_PlayerName;
    case Element::Lbl_ComName:
      return Lbl_ComName;
    case Element::Lbl_Point_0:
      return Lbl_Point[0];
    case Element::Lbl_Point_1:
      return Lbl_Point[1];
    case Element::Pic_DispCards:
      return Pic_DispCards;
    case Element::Cmd_Restart:
      return Cmd_Restart;
    case Element::Cmd_Quit:
      return Cmd_Quit;
    case Element::Cmd_Setup:
      return Cmd_Setup;
  }
  return nullptr;
}

void frm_Main::Set_Caption(Element e, const std::string& text) {
  QWidget* widget = Element_Widget(e);
  const QString caption = QString::fromStdString(text);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QString old = label->text();
    label->setText(caption);
    speech_->Caption_Set(*label, old);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    Set_Button_Caption(*button, caption);
  } else {
    return;
  }
  widget->repaint();
}

// The caption as it was set, the "&" of an access key included.
std::string frm_Main::Get_Caption(Element e) {
  QWidget* widget = Element_Widget(e);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  return {};
}

// A disabled button is greyed; the board only stops taking presses, since it paints nothing
// but its stored picture.
void frm_Main::Set_Enabled(Element e, bool enabled) {
  QWidget* widget = Element_Widget(e);
  if (widget == nullptr) return;
  widget->setEnabled(enabled);
  widget->repaint();
}
