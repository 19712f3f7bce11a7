// The table window on the test platform, loaded as at start-up, with helpers to reach its parts.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game/board_geometry.h"
#include "game/module1.h"
#include "game/prompts.h"
#include "tests/window/window_test_platform.h"
#include "window/table/frm_main.h"

class MainWindowTest : public testing::Test {
 protected:
  // The opening side written to the settings file before the load; empty for a first run.
  virtual std::string Opening_Side() const { return {}; }
  // The speech setting written to the settings file before the load ("full", "brief"); empty
  // for none.
  virtual std::string Speech() const { return {}; }

  void SetUp() override {
    if (!Opening_Side().empty() || !Speech().empty()) {
      std::ofstream ini(platform.Program_Folder() + "/pmd.ini");
      ini << "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU="
          << (Opening_Side().empty() ? "0" : Opening_Side()) << "\r\n";
      if (!Speech().empty()) ini << "[SPEECH]\r\nSPEECH=" << Speech() << "\r\n";
    }
    window.Form_Load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  template <typename Control>
  Control& Child(const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) throw std::runtime_error(std::string("no element ") + name);
    return *control;
  }
  QWidget& Board() { return Child<QWidget>("Pic_DispCards"); }
  QPushButton& Button(const char* name) { return Child<QPushButton>(name); }

  // The centre of board cell (x, y) in board pixels.
  static QPoint Cell_Centre(int x, int y) { return {Cell_Centre_X(x), Cell_Centre_Y(y)}; }
  void Press_Board(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(&Board(), button, keys, at);
  }
  void Start_Game() { QTest::mouseClick(&Button("Cmd_Restart"), Qt::LeftButton); }

  QImage Drawn() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage Drawn_Board() { return Board().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  Module1 tables;
  WindowTestPlatform platform;
  frm_Main window{tables, platform};
};
