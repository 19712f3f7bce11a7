// The settings dialog, its name box and groups, and the About box have names a screen reader
// can say.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "tests/window/option_dialog_fixture.h"
#include "window/frm_option.h"
#include "window/frm_version.h"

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

TEST(AboutBoxAccess, BoxHasAnAccessibleName) {
  QWidget owner;
  frm_Version box(&owner);
  EXPECT_EQ(Accessible_Name(box), QStringLiteral("Pairmindのバージョン情報"));
}

}  // namespace
