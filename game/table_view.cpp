// Names of the window elements, for traces and diagnostics.
#include "game/table_view.h"

// Maps each window element to a fixed name, writing the two pair counters with their side as an
// index.
const char* Element_Name(Element e) {
  switch (e) {
    case Element::Lbl_Msg:
      return "Lbl_Msg";
    case Element::Lbl_PlayerName:
      return "Lbl_PlayerName";
    case Element::Lbl_ComName:
      return "Lbl_ComName";
    case Element::Lbl_Point_0:
      return "Lbl_Point(0)";
    case Element::Lbl_Point_1:
      return "Lbl_Point(1)";
    case Element::Pic_DispCards:
      return "Pic_DispCards";
    case Element::Cmd_Restart:
      return "Cmd_Restart";
    case Element::Cmd_Quit:
      return "Cmd_Quit";
    case Element::Cmd_Setup:
      return "Cmd_Setup";
  }
  // Reached only by a value outside the enumeration, since each enumerator has its own case above.
  return "?";
}
