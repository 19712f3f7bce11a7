// A settings dialog's surroundings for one test: the rules on game tables, a recording table
// view that holds the two name captions, an owner window and a settings file in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/module1.h"
#include "settings/ini_file.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_platform.h"

class OptionDialogTest : public testing::Test {
 protected:
  OptionDialogTest() {
    t.Com_Level = 3;
    t.Kousyu = 0;
    t.Com_Turn = 0;
    t.Ini_File = folder.filePath(QStringLiteral("pmd.ini")).toStdString();
    Set_Player("YOU");
    Set_Com("COM-LV3");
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

  // The captions of the table window's two name labels, as the rules set them.
  void Set_Player(const QString& name) {
    view.Set_Caption(Element::Lbl_PlayerName, name.toStdString());
  }
  void Set_Com(const QString& name) { view.Set_Caption(Element::Lbl_ComName, name.toStdString()); }
  QString Player() { return QString::fromStdString(view.Get_Caption(Element::Lbl_PlayerName)); }
  QString Com() { return QString::fromStdString(view.Get_Caption(Element::Lbl_ComName)); }

  QTemporaryDir folder;
  Module1 t;
  Trace trace;
  RecordingView view{trace};
  ScriptedPlatform platform{trace};
  Game game{t, view, platform};
  QWidget owner;
};
