// Under the fonts of one environment (a private font configuration chosen by the test run):
// the faces the windows draw in are the expected ones, and every fixed caption of the table
// window, the settings dialog and the About box fits its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/module1.h"
#include "platform/qt_platform.h"
#include "tests/window/caption_room.h"
#include "window/dialogs/frm_option.h"
#include "window/dialogs/frm_version.h"
#include "window/look/japanese_fonts.h"
#include "window/table/frm_main.h"

namespace {

// The names a family may have in the font database, from the variable name ("a|b").
QStringList Expected_Names(const char* variable) {
  const char* value = std::getenv(variable);
  return QString::fromUtf8(value != nullptr ? value : "").split(u'|', Qt::SkipEmptyParts);
}

TEST(FontEnvironment, TheWindowsFacesAreTheExpectedFamilies) {
  const QStringList proportional = Expected_Names("PAIRMIND_EXPECT_PGOTHIC");
  const QStringList fixed = Expected_Names("PAIRMIND_EXPECT_GOTHIC");
  ASSERT_FALSE(proportional.isEmpty()) << "the run names no expected family";
  ASSERT_FALSE(fixed.isEmpty()) << "the run names no expected family";
  EXPECT_TRUE(proportional.contains(QFontInfo(Japanese_Font(Ms_PGothic, 9, false, false)).family()))
      << QFontInfo(Japanese_Font(Ms_PGothic, 9, false, false)).family().toStdString();
  EXPECT_TRUE(
      proportional.contains(QFontInfo(Japanese_Font(Ms_PGothic, 15.75, true, false)).family()));
  EXPECT_TRUE(fixed.contains(QFontInfo(Japanese_Font(Ms_Gothic, 18, true, false)).family()))
      << QFontInfo(Japanese_Font(Ms_Gothic, 18, true, false)).family().toStdString();
  EXPECT_TRUE(fixed.contains(QFontInfo(Japanese_Font(Ms_Gothic, 27.75, false, true)).family()));
  EXPECT_TRUE(proportional.contains(QFontInfo(QApplication::font()).family()))
      << "the buttons' font: " << QFontInfo(QApplication::font()).family().toStdString();
}

// The width a label gives its text: inside its frame, less the indent Qt adds beside a frame.
double Label_Room(const QLabel& label) {
  double room = label.contentsRect().width() - 2 * label.margin();
  const bool beside_edge = !(label.alignment() & Qt::AlignHCenter);
  if (label.indent() < 0 && label.frameWidth() > 0 && beside_edge) {
    room -= QFontMetricsF(label.font()).horizontalAdvance(u'x') / 2;
  } else if (label.indent() > 0 && beside_edge) {
    room -= label.indent();
  }
  return room;
}

double Text_Width(const QWidget& control, const QString& text) {
  QString shown = text;
  if (qobject_cast<const QAbstractButton*>(&control) != nullptr) shown.remove(u'&');
  return std::ceil(QFontMetricsF(control.font()).horizontalAdvance(shown));
}

// Every caption the control can show: the one it has, and those the game sets later.
std::vector<QString> Captions_Of(const QWidget& control) {
  const auto texts = [](std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* text : list) out.push_back(QString::fromUtf8(text));
    return out;
  };
  const QString name = control.objectName();
  if (name == u"Lbl_Msg") {
    return texts({"[ゲーム開始]ボタンでスタートします。", "[ゲーム開始]ボタンでスタートします",
                  "１枚目を選択してね", "２枚目を選択してね", "覚えたら、画面をクリックしてね",
                  "COM-LV5の番です", "あなたの勝ちです。", "コンピュータの勝ちです。",
                  "引き分けです。"});
  }
  if (name == u"Lbl_ComName") return texts({"COM-LV1", "COM-LV3", "COM-LV5"});
  if (name.startsWith(u"Lbl_Point")) return texts({"0", "13", "26"});
  if (name == u"Cmd_Restart") return texts({"ゲーム開始(&S)", "ゲーム中止(&S)"});
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return {label->text()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return {button->text()};
  return {};
}

TEST(FontEnvironment, EveryFixedCaptionOfTheThreeWindowsFitsItsControl) {
  Module1 tables;
  tables.Com_Level = 3;
  QtPlatform platform;
  frm_Main main_window(tables, platform);
  // The dialog on rules of its own over the same tables and window, as the window opens it.
  Game rules(tables, main_window, platform);
  const std::vector<std::pair<const char*, QWidget*>> windows = {
      {"frm_Main", &main_window},
      {"frm_Option", new frm_Option(rules, &main_window)},
      {"frm_Version", new frm_Version(&main_window)},
  };
  int checked = 0;
  for (const auto& [window_name, window] : windows) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
      for (const QString& caption : Captions_Of(*control)) {
        if (caption.isEmpty()) continue;
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (label == nullptr && button == nullptr) continue;
        const double room = label != nullptr ? Label_Room(*label) : Button_Room(*button);
        EXPECT_LE(Text_Width(*control, caption), room)
            << window_name << " " << control->objectName().toStdString() << " \""
            << caption.toStdString() << "\" in "
            << QFontInfo(control->font()).family().toStdString();
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 40) << "the windows' controls were not found";
}

}  // namespace
