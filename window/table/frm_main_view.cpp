// The table view contract on the table window: each operation passes through the view that
// records what the board and piles show (for the board's keyboard and accessible side) to the
// window's drawing: the card painter, and the elements' captions and enabled states, each shown
// before the call returns.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "window/look/caption_source.h"
#include "window/look/push_button.h"
#include "window/table/frm_main.h"
#include "window/table/shown_captions.h"

void frm_Main::Set_Backcard_All() { view_.Set_Backcard_All(); }

void frm_Main::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  view_.Set_Backcard_One(Pos_X, Pos_Y);
}

void frm_Main::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                std::int16_t Pos_Y2) {
  view_.Set_Facecard_One(Pos_X1, Pos_Y1, Pos_X2, Pos_Y2);
}

void frm_Main::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  view_.Set_Backcard_Erase(Pos_X, Pos_Y);
}

void frm_Main::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                               std::int16_t Pos_Y) {
  view_.Set_Putcard_One(Target, Count, Pos_X, Pos_Y);
}

void frm_Main::Clear_Putcards(std::int16_t Target) { view_.Clear_Putcards(Target); }

void frm_Main::Set_Caption(Element e, const std::string& text) { view_.Set_Caption(e, text); }

std::string frm_Main::Get_Caption(Element e) { return view_.Get_Caption(e); }

void frm_Main::Set_Enabled(Element e, bool enabled) { view_.Set_Enabled(e, enabled); }

void frm_Main::Drawing::Set_Backcard_All() { window_.painter_.Set_Backcard_All(); }

void frm_Main::Drawing::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  window_.painter_.Set_Backcard_One(Pos_X, Pos_Y);
}

void frm_Main::Drawing::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1,
                                         std::int16_t Pos_X2, std::int16_t Pos_Y2) {
  window_.painter_.Set_Facecard_One(Pos_X1, Pos_Y1, Pos_X2, Pos_Y2);
}

void frm_Main::Drawing::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  window_.painter_.Set_Backcard_Erase(Pos_X, Pos_Y);
}

void frm_Main::Drawing::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                                        std::int16_t Pos_Y) {
  window_.painter_.Set_Putcard_One(Target, Count, Pos_X, Pos_Y);
}

void frm_Main::Drawing::Clear_Putcards(std::int16_t Target) {
  window_.painter_.Clear_Putcards(Target);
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

void frm_Main::Show_Caption(Element e, const std::string& text) {
  QWidget* widget = Element_Widget(e);
  const QString shown = Shown_Caption(e, text);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(shown);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    Set_Button_Caption(*button, shown);
  } else {
    return;
  }
  Set_Caption_Source(*widget, QString::fromStdString(text));
}

void frm_Main::Drawing::Set_Caption(Element e, const std::string& text) {
  QWidget* widget = window_.Element_Widget(e);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QString old = label->text();
    window_.Show_Caption(e, text);
    window_.speech_->Caption_Set(*label, old, Caption_Source(*label));
  } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
    window_.Show_Caption(e, text);
    if (e == Element::Cmd_Restart) window_.access_->Start_Caption_Set();
  } else {
    return;
  }
  widget->repaint();
}

// The caption as it was set, the "&" of an access key included, in the rules' own text whatever
// language the window shows.
std::string frm_Main::Drawing::Get_Caption(Element e) {
  const QWidget* widget = window_.Element_Widget(e);
  return widget == nullptr ? std::string() : Caption_Source(*widget).toStdString();
}

// A disabled button is greyed; the board only stops taking presses, since it paints nothing
// but its stored picture.
void frm_Main::Drawing::Set_Enabled(Element e, bool enabled) {
  QWidget* widget = window_.Element_Widget(e);
  if (widget == nullptr) return;
  widget->setEnabled(enabled);
  widget->repaint();
}
