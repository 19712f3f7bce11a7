// A settings dialog's surroundings for one test: game tables, the two name labels, an owner
// window and a settings file in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <string>

#include "game/module1.h"
#include "settings/ini_file.h"

class OptionDialogTest : public testing::Test {
 protected:
  OptionDialogTest() {
    t.Com_Level = 3;
    t.Kousyu = 0;
    t.Com_Turn = 0;
    t.Ini_File = folder.filePath(QStringLiteral("pmd.ini")).toStdString();
    player.setText(QStringLiteral("YOU"));
    com.setText(QStringLiteral("COM-LV3"));
    owner.setGeometry(120, 90, 678, 527);
  }

  // The settings file as the first run leaves it, holding level and side.
  void Write_Settings(const std::string& level, const std::string& side) {
    Put_Ini(t.Ini_File, "COMLEVEL", "LEVEL", level);
    Put_Ini(t.Ini_File, "KOUSYU", "KOUSYU", side);
  }

  // The settings file byte for byte; "<none>" when it does not exist.
  std::string File_Bytes() const {
    std::ifstream in(t.Ini_File, std::ios::binary);
    if (!in) return "<none>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  QTemporaryDir folder;
  Module1 t;
  QLabel player;
  QLabel com;
  QWidget owner;
};
