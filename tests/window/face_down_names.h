// Whether a text names a card where the board shows a back, in any form the window's spoken
// names take: the full name, with or without its place, and the short form of rank and place.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <string>

#include "game/board_geometry.h"
#include "game/module1.h"
#include "game/shown_cards.h"
#include "window/drawing/picture_surface.h"
#include "window/news/card_names.h"

// The forms come from the program's own card names, in the language in force when this is made,
// so the check follows them as they change. What the board shows is read from its drawn pixels,
// not from the window's record of it, which the names a screen reader hears are made from: a
// fault in that record would otherwise vouch for itself. Which card lies under a back is the
// rules' deal.
class FaceDownNames {
 public:
  // Made while the board shows 52 backs, as after the window's load: each cell's pixels then are
  // what that cell shows as a back from then on.
  FaceDownNames(const PictureSurface& board, const Module1& tables)
      : board_(board), tables_(tables) {
    for (int i = 0; i < Cell_Count; ++i) backs_[Slot(i)] = Drawn(i);
    // On a screen scaled by a fraction cells differ in size by a pixel; those of one size are
    // drawn alike.
    for (int i = 1; i < Cell_Count; ++i) {
      const QImage& back = backs_[Slot(i)];
      if (back.size() == backs_[0].size() && back != backs_[0]) {
        ADD_FAILURE() << "cell " << i << " shows no back";
      }
    }
    ShownCards faces;
    for (int n = 0; n < Cell_Count; ++n) {
      names_[Slot(n)] = QString::fromStdString(Card_Name(Rank(n + 1), Suit(n + 1)));
    }
    for (int i = 0; i < Cell_Count; ++i) {
      Forms& forms = forms_[Slot(i)];
      const int x = Index_Column(i), y = Index_Row(i);
      forms.place = QString::fromStdString(Cell_Place(x, y));
      for (int rank = 1; rank <= 13; ++rank) {
        forms.shorts[Slot(rank - 1)] =
            QString::fromStdString(Short_Cell_Name({Shown::Kind::Face, rank, 1}, i));
      }
      for (int n = 0; n < Cell_Count; ++n) {
        faces.Show_Face(x, y, Rank(n + 1), Suit(n + 1));
        forms.placed[Slot(n)] = QString::fromStdString(Cell_Name(faces, i));
      }
      faces.Show_Back(x, y);
      // The place finds the cells worth a closer look only while every form holds it.
      bool all_hold_place = true;
      for (const QString& form : forms.shorts) all_hold_place &= form.contains(forms.place);
      for (const QString& form : forms.placed) all_hold_place &= form.contains(forms.place);
      if (!all_hold_place) forms.place.clear();
    }
  }

  // Whether text names a card that lies under a back, or names any card at a place that shows a
  // back; a card face up, in a pile, or named at a place that shows it is no leak.
  bool Names_A_Face_Down_Card(const QString& text) const {
    if (text.isEmpty()) return false;
    for (int n = 0; n < Cell_Count; ++n) {
      if (text.contains(names_[Slot(n)]) && Dealt_Under_A_Back(n + 1)) return true;
    }
    for (int i = 0; i < Cell_Count; ++i) {
      const Forms& forms = forms_[Slot(i)];
      if (!forms.place.isEmpty() && !text.contains(forms.place)) continue;
      if (Named_In(text, forms) && Shows_Back(i)) return true;
    }
    return false;
  }

  // Whether cell index (reading order) shows a back now, by its pixels.
  bool Shows_Back(int index) const { return Drawn(index) == backs_[Slot(index)]; }

 private:
  struct Forms {
    QString place;                           // "3列2段"; empty when some form lacks it
    std::array<QString, 13> shorts;          // "7 3列2段", by rank
    std::array<QString, Cell_Count> placed;  // "ハートの7 3列2段", by card number
  };

  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
  static int Rank(int card) { return (card - 1) % 13 + 1; }
  static int Suit(int card) { return (card - 1) / 13 + 1; }

  static bool Named_In(const QString& text, const Forms& forms) {
    for (const QString& form : forms.shorts) {
      if (text.contains(form)) return true;
    }
    for (const QString& form : forms.placed) {
      if (text.contains(form)) return true;
    }
    return false;
  }
  bool Dealt_Under_A_Back(int card) const {
    for (int i = 0; i < Cell_Count; ++i) {
      if (tables_.Card_Table(Index_Column(i), Index_Row(i)) == card) return Shows_Back(i);
    }
    return false;
  }
  QImage Drawn(int index) const {
    const QRect cell(Cell_Left(Index_Column(index)), Cell_Top(Index_Row(index)), Cell_Width,
                     Cell_Height);
    return board_.Image().copy(board_.Device_Rect(cell));
  }

  const PictureSurface& board_;
  const Module1& tables_;
  std::array<QImage, Cell_Count> backs_;
  std::array<QString, Cell_Count> names_;  // by card number
  std::array<Forms, Cell_Count> forms_;    // by cell
};
