// The one main of the Qt test programs: GoogleTest's set-up, then the tests inside the Qt
// application the program asks for at build time (see pairmind_qt_test_main).
#include <gtest/gtest.h>

#if defined(PAIRMIND_TEST_WIDGETS)
#include <QApplication>
#elif defined(PAIRMIND_TEST_CORE)
#include <QCoreApplication>
#else
#include <QGuiApplication>
#endif

#ifdef PAIRMIND_TEST_JAPANESE_UI_FONT
#include "window/look/japanese_ui_font.h"
#endif

namespace {

#if defined(PAIRMIND_TEST_WIDGETS)
using Test_Application = QApplication;
#elif defined(PAIRMIND_TEST_CORE)
// Tests without a window system, which a copy of the program can run with no Qt plugin.
using Test_Application = QCoreApplication;
#else
// The pictures' tests draw without widgets, as the card drawing program does.
using Test_Application = QGuiApplication;
#endif

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  Test_Application app(argc, argv);
#ifdef PAIRMIND_TEST_JAPANESE_UI_FONT
  // The table window's tests see the interface font the program itself sets up at its start.
  Use_Japanese_Ui_Font();
#endif
  return RUN_ALL_TESTS();
}
