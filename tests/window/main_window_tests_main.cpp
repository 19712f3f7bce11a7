// Runs the table window tests inside a QApplication set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/look/japanese_ui_font.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no window system.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  Use_Japanese_Ui_Font();
  return RUN_ALL_TESTS();
}
