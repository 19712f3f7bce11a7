// The settings dialog, its name box and groups, and the About box have names a screen reader
// can say; an option button a screen reader toggles counts as the player's click.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/window/dialog_test_tools.h"

#include "tests/window/option_dialog_fixture.h"
#include "window/dialogs/frm_option.h"
#include "window/dialogs/frm_version.h"

namespace {

QString Accessible_Name(QWidget& widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

struct Named {
  const char* object;  // empty for the dialog itself
  const char* name;
};

const Named Option_Names[] = {
    {"", "設定"},
    {"Txt_PlayerName", "プレイヤーの名前（最大８バイト）"},
    {"Frame1", "コンピュータレベル"},
    {"Frame2", "先攻・後攻 選択（プレイヤー）"},
};

// What a screen reader hears once Save has closed the dialog: the level and the side saved, or,
// when the settings file could not be written (here a folder stands at its place), that the Save
// failed: a failed Save is never told as done.
TEST_F(OptionDialogTest, SavedSettingsAreToldByLevelAndSide) {
  const struct {
    const char* level;
    const char* side;
    bool writable;
    const char* told;
    const char* com;  // the computer's name shown after Save
  } cases[] = {
      {"Opt_Commlevel(4)", "Opt_Sente(1)", true, "設定を保存しました レベル4 後攻", "COM-LV4"},
      {"Opt_Commlevel(1)", "Opt_Sente(0)", true, "設定を保存しました レベル1 先攻", "COM-LV1"},
      {"Opt_Commlevel(5)", "Opt_Sente(1)", true, "設定を保存しました レベル5 後攻", "COM-LV5"},
      {"Opt_Commlevel(2)", "Opt_Sente(1)", false, "設定を保存できませんでした", "COM-LV2"}};
  for (const auto& c : cases) {
    const QString file = QString::fromStdString(t.Ini_File);
    QFile::remove(file);
    QDir().rmdir(file);
    if (!c.writable) {
      ASSERT_TRUE(QDir().mkdir(file));
    }
    frm_Option dialog(game, &owner);
    for (const char* name : {c.level, c.side}) {
      auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      button->click();
    }
    Child<QPushButton>(dialog, "Cmd_Save").click();
    EXPECT_EQ(dialog.Saved_Settings(), QString::fromUtf8(c.told)) << c.level;
    // The names are shown in any case.
    EXPECT_EQ(Com(), QString::fromUtf8(c.com));
  }
}

TEST_F(OptionDialogTest, DialogNameBoxAndGroupsHaveAccessibleNames) {
  frm_Option dialog(game, &owner);
  for (const Named& n : Option_Names) {
    QWidget* widget =
        *n.object == '\0' ? &dialog : dialog.findChild<QWidget*>(QString::fromLatin1(n.object));
    ASSERT_NE(widget, nullptr) << n.object;
    EXPECT_EQ(Accessible_Name(*widget), QString::fromUtf8(n.name)) << n.object;
  }
  // Its name is its label; the name typed is its value.
  auto* box = dialog.findChild<QWidget*>(QStringLiteral("Txt_PlayerName"));
  ASSERT_NE(box, nullptr);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("YOU"));
}

// Read as a dialog, the box is said by its name and its labels of three words or more: the
// program's name and version are in the name, or they would not be said.
TEST(AboutBoxAccess, BoxHasAnAccessibleNameWithTheProgramAndItsVersion) {
  QWidget owner;
  frm_Version box(&owner);
  EXPECT_EQ(Accessible_Name(box), QStringLiteral("Pairmind Ver 1.01 のバージョン情報"));
}

// A screen reader's Toggle on an option button, as Qt's bridge hands it over (Qt offers only
// Toggle there).
void Toggle(QRadioButton& button) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->actionInterface(), nullptr);
  ASSERT_TRUE(
      iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

struct ToggleCase {
  const char* name;
  std::vector<const char*> toggled;  // in this order, each by a screen reader's Toggle
  std::int16_t level, side;          // in the tables while the dialog is open, and after Save
};

void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class OptionDialogToggle : public OptionDialogTest,
                           public testing::WithParamInterface<ToggleCase> {};

// The fault seen with a screen reader: level 5 and "後攻" toggled, Save pressed, and the label,
// the tables and the file kept level 3 and "先攻" while the dialog showed 5 and "後攻".
TEST_P(OptionDialogToggle, SaveKeepsWhatWasToggled) {
  const ToggleCase& c = GetParam();
  frm_Option dialog(game, &owner);
  for (const char* name : c.toggled) Toggle(Child<QRadioButton>(dialog, name));
  EXPECT_EQ(t.Com_Level, c.level);
  EXPECT_EQ(t.Kousyu, c.side);
  EXPECT_EQ(t.Com_Turn, c.side);
  Child<QPushButton>(dialog, "Cmd_Save").click();
  EXPECT_EQ(Com(), QStringLiteral("COM-LV%1").arg(c.level));
  EXPECT_EQ(Get_Ini(t.Ini_File, "COMLEVEL", "LEVEL"), std::to_string(c.level));
  EXPECT_EQ(Get_Ini(t.Ini_File, "KOUSYU", "KOUSYU"), std::to_string(c.side));
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, OptionDialogToggle,
    testing::Values(
        ToggleCase{"level_5_and_the_computer_first", {"Opt_Commlevel(5)", "Opt_Sente(1)"}, 5, 1},
        ToggleCase{"level_1_then_2", {"Opt_Commlevel(1)", "Opt_Commlevel(2)"}, 2, 0},
        ToggleCase{"the_computer_first_and_back", {"Opt_Sente(1)", "Opt_Sente(0)"}, 3, 0},
        ToggleCase{"the_selected_level_again", {"Opt_Commlevel(3)"}, 3, 0}),
    [](const testing::TestParamInfo<ToggleCase>& param) { return std::string(param.param.name); });

// The rules' side of the dialog, recording each click it is handed.
class RecordingRules : public SettingsRules {
 public:
  OptionValues opening{"YOU", 3, 0};
  std::vector<std::string> clicks;

  OptionValues Option_Load() override { return opening; }
  void Opt_Commlevel_Click(std::int16_t Index) override {
    clicks.push_back("level " + std::to_string(Index));
  }
  void Opt_Sente_Click(std::int16_t Index) override {
    clicks.push_back("side " + std::to_string(Index));
  }
  bool Cmd_Save_Click(const std::string&) override { return true; }
  bool Cmd_Save_Speech(SpeechForm Form) override {
    clicks.push_back(std::string("speech ") + Speech_Form_Text(Form));
    return true;
  }
  bool Cmd_Save_Language(const std::string& Setting) override {
    clicks.push_back("language " + Setting);
    return true;
  }
  void Cmd_Cancel_Click() override {}
};

struct SelectionCase {
  const char* name;
  const char* button;
  std::function<void(QRadioButton&)> select;
  std::vector<std::string> clicks;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class OptionDialogSelection : public testing::TestWithParam<SelectionCase> {};

void Mouse(QRadioButton& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, {6, 8}); }
void Space(QRadioButton& b) {
  b.setFocus();
  QTest::keyClick(&b, Qt::Key_Space);
}
void Down_From(QRadioButton& b) {
  b.setFocus();
  QTest::keyClick(&b, Qt::Key_Down);
}
void Toggled(QRadioButton& b) { Toggle(b); }

// However a button is selected, its click handling runs once: not twice for a click (which
// selects on its way), not never for a Toggle (which selects without a click).
TEST_P(OptionDialogSelection, ReachesTheClickHandlingOnce) {
  const SelectionCase& c = GetParam();
  RecordingRules rules;
  QWidget owner;
  owner.setGeometry(120, 90, 678, 527);
  frm_Option dialog(rules, &owner);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_TRUE(rules.clicks.empty()) << "the load selected a button it had selected already";
  c.select(Child<QRadioButton>(dialog, c.button));
  EXPECT_EQ(rules.clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OptionDialogSelection,
    testing::Values(SelectionCase{"mouse", "Opt_Commlevel(5)", Mouse, {"level 5"}},
                    SelectionCase{"mouse_on_the_selected", "Opt_Commlevel(3)", Mouse, {"level 3"}},
                    SelectionCase{"space", "Opt_Sente(1)", Space, {"side 1"}},
                    SelectionCase{"arrow", "Opt_Commlevel(3)", Down_From, {"level 4"}},
                    SelectionCase{"toggle", "Opt_Commlevel(1)", Toggled, {"level 1"}},
                    SelectionCase{"toggle_side", "Opt_Sente(1)", Toggled, {"side 1"}},
                    SelectionCase{"toggle_on_the_selected", "Opt_Sente(0)", Toggled, {}}),
    [](const testing::TestParamInfo<SelectionCase>& param) {
      return std::string(param.param.name);
    });

// On load the current values are selected through their click handling, each once.
TEST(OptionDialogLoadClicks, SelectsEachCurrentValueOnce) {
  RecordingRules rules;
  rules.opening = {"YOU", 5, 1};
  QWidget owner;
  frm_Option dialog(rules, &owner);
  EXPECT_EQ(rules.clicks, (std::vector<std::string>{"level 5", "side 1"}));
}

}  // namespace
