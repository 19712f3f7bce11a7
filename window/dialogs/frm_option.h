// The settings dialog: the player's name, the computer's level and the side that opens a game.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "game/settings_rules.h"
#include "settings/language_setting.h"

class QButtonGroup;
class QLineEdit;
class QPaintEvent;
class QShowEvent;
class QPushButton;
class QRadioButton;
class QWidget;

// Loaded afresh for each opening: every click is handed to the rules, which change the game
// values, the table window's two name labels and the settings file; it keeps nothing of its own.
// Below the design's client area a strip holds rows of further choices, each a heading over two
// option buttons; the first row chooses how the screen reader is told the game, the second
// the language of the next start.
class frm_Option : public QDialog {
  Q_OBJECT

 public:
  // language: the language of this run and of the next start, which Save changes; the dialog
  // keeps one of its own, that of a first run, when none is given.
  frm_Option(SettingsRules& rules, QWidget* owner, LanguageSetting* language = nullptr);

  // Esc and a close request from the window system do nothing: only Save and Cancel close.
  void reject() override;

  // What a screen reader says once Save has closed the dialog: "設定を保存しました レベル4 後攻",
  // or, when the settings file did not take them, "設定を保存できませんでした".
  QString Saved_Settings() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build_Controls();
  void Build_Strip();
  // Row row (from 0) of the strip: a heading named name over two option buttons, named
  // name(0) and name(1), in a group of their own.
  QButtonGroup* Make_Strip_Row(int row, const char* name, const QString& heading,
                               const QString& first, const QString& second,
                               std::array<QRadioButton*, 2>& options);
  void Set_Tab_Order();
  void Set_Accessible_Names();
  void Form_Load();
  void Select_Level(int Index);
  void Select_Side(int Index);
  void Deliver_Selections(QButtonGroup& group, void (frm_Option::*click)(int Index));

  void Opt_Commlevel_Click(int Index);
  void Opt_Sente_Click(int Index);
  void Cmd_Save_Click();
  void Cmd_Cancel_Click();

  SettingsRules& rules_;

  QWidget* client_ = nullptr;  // the client area inside the drawn border
  QLineEdit* Txt_PlayerName = nullptr;
  QPushButton* Cmd_Save = nullptr;
  QPushButton* Cmd_Cancel = nullptr;
  std::array<QRadioButton*, 6> Opt_Commlevel{};  // index 1..5; 0 unused
  std::array<QRadioButton*, 2> Opt_Sente{};
  std::array<QRadioButton*, 2> Opt_Speech{};    // 0 詳しく, 1 簡潔
  std::array<QRadioButton*, 2> Opt_Language{};  // 0 日本語, 1 English
  QWidget* strip_ = nullptr;
  QButtonGroup* levels_ = nullptr;
  QButtonGroup* sides_ = nullptr;
  QButtonGroup* speeches_ = nullptr;
  QButtonGroup* languages_ = nullptr;
  LanguageSetting own_language_;
  LanguageSetting* language_;
  // Between a click's press and its release, when the selection Qt makes belongs to the click.
  bool clicking_ = false;
  bool saved_ = false;  // Save wrote both values to the settings file
};
