// Times each drawing operation and element change of the table window end to end: the call
// on a real, loaded frm_Main plus a round trip to the X server, so each figure covers "on the
// screen when it returns". Usage: bench_table_view [calls per operation]; prints one line per
// operation: name, median, 10th and 90th percentile in microseconds, tab-separated.
#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/call_timing.h"
#include "game/board_geometry.h"
#include "game/module1.h"
#include "game/prompts.h"
#include "platform/qt_platform.h"
#include "platform/qt_translation.h"
#include "window/look/japanese_ui_font.h"
#include "window/table/frm_main.h"

namespace {

constexpr int Default_Calls = 500;
// Time for the window to settle after its start-up before the first timed call.
constexpr int Settle_Ms = 500;

// Every request sent so far has been carried out by the server once the reply is in.
void X_Round_Trip(xcb_connection_t* c) {
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void Settle() {
  const QDeadlineTimer deadline(Settle_Ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
std::int16_t Cell_X(int i) { return I16(Index_Column(i % Cell_Count)); }
std::int16_t Cell_Y(int i) { return I16(Index_Row(i % Cell_Count)); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int calls = argc > 1 ? std::atoi(argv[1]) : Default_Calls;
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || calls < 1) {
    std::fputs("bench_table_view: needs an X display (QT_QPA_PLATFORM=xcb)\n", stderr);
    return 1;
  }
  xcb_connection_t* c = x11->connection();

  const QtTranslation japanese_buttons;
  Use_Japanese_Ui_Font();
  Module1 tables;
  // A lock of its own, so a game running elsewhere neither refuses this one nor is refused.
  const QTemporaryDir lock_folder;
  QtPlatform platform(1.0, lock_folder.path());
  frm_Main window(tables, platform);
  window.Form_Load();
  Settle();

  const auto between = [] { QCoreApplication::processEvents(); };
  const auto report = [&](const char* name, const std::function<void(int)>& op) {
    const CallTimes t = Time_Calls(
        calls,
        [&](int i) {
          op(i);
          X_Round_Trip(c);
        },
        between);
    std::printf("%s\t%.1f\t%.1f\t%.1f\n", name, t.median_us, t.p10_us, t.p90_us);
  };

  report("X round trip alone", [](int) {});
  report("Set_Backcard_All", [&](int) { window.Set_Backcard_All(); });
  report("Set_Backcard_One", [&](int i) { window.Set_Backcard_One(Cell_X(i), Cell_Y(i)); });
  report("Set_Facecard_One", [&](int i) {
    window.Set_Facecard_One(Cell_X(i), Cell_Y(i), I16(i % 13 + 1), I16(i / 13 % 4 + 1));
  });
  report("Set_Backcard_Erase", [&](int i) { window.Set_Backcard_Erase(Cell_X(i), Cell_Y(i)); });
  report("Set_Putcard_One", [&](int i) {
    window.Set_Putcard_One(I16(i % 2), I16(i / 2 % Cell_Count + 1), Cell_X(i), Cell_Y(i));
  });
  report("Clear_Putcards", [&](int i) { window.Clear_Putcards(I16(i % 2)); });
  report("Set_Caption(Lbl_Msg)", [&](int i) {
    window.Set_Caption(Element::Lbl_Msg, i % 2 == 0 ? Prompt_Look : Prompt_Waiting);
  });
  report("Set_Caption(Lbl_Point(1))",
         [&](int i) { window.Set_Caption(Lbl_Point(1), std::to_string(i % 27)); });
  report("Set_Enabled(Cmd_Restart)",
         [&](int i) { window.Set_Enabled(Element::Cmd_Restart, i % 2 != 0); });
  report("Set_Enabled(Pic_DispCards)",
         [&](int i) { window.Set_Enabled(Element::Pic_DispCards, i % 2 != 0); });
  return 0;
}
