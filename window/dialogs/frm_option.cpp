// The settings dialog: the player's name, the computer's level and the side that opens a game.
#include "window/dialogs/frm_option.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "game/prompts.h"
#include "window/dialogs/centre_on_owner.h"
#include "window/dialogs/name_byte_limit.h"
#include "window/look/japanese_fonts.h"
#include "window/look/label_factory.h"
#include "window/look/push_button.h"
#include "window/look/window_colours.h"

namespace {

// Translated in the context "frm_Option", the dialog's own (tr()).
//: 213 x 13 pixels, of which 203 show.
constexpr char Label1_Text[] = QT_TRANSLATE_NOOP("frm_Option", "プレイヤーの名前（最大８バイト）");
constexpr char Label2_Text[] = QT_TRANSLATE_NOOP("frm_Option", "コンピュータレベル");
//: The heading of the choice whether the player or the computer opens a game.
constexpr char Label3_Text[] = QT_TRANSLATE_NOOP("frm_Option", "先攻・後攻 選択（プレイヤー）");
constexpr char Save_Text[] = QT_TRANSLATE_NOOP("frm_Option", "保存");
constexpr char Cancel_Text[] = QT_TRANSLATE_NOOP("frm_Option", "キャンセル");
// What a screen reader calls the dialog; the window itself has no caption to offer.
constexpr char Dialog_Name[] = QT_TRANSLATE_NOOP("frm_Option", "設定");
constexpr const char* Level_Texts[] = {nullptr,
                                       QT_TRANSLATE_NOOP("frm_Option", "Level 1-記憶力　5%"),
                                       QT_TRANSLATE_NOOP("frm_Option", "Level 2-記憶力　25%"),
                                       QT_TRANSLATE_NOOP("frm_Option", "Level 3-記憶力　50%"),
                                       QT_TRANSLATE_NOOP("frm_Option", "Level 4-記憶力　75%"),
                                       QT_TRANSLATE_NOOP("frm_Option", "Level 5-記憶力　99%")};
constexpr const char* Side_Texts[] = {QT_TRANSLATE_NOOP("frm_Option", "先攻"),
                                      QT_TRANSLATE_NOOP("frm_Option", "後攻")};
//: Said once Save has closed the dialog, followed by the level's digit, a space and the side.
constexpr char Saved_Text[] = QT_TRANSLATE_NOOP("frm_Option", "設定を保存しました レベル");
// A Save whose file write failed: the values hold for this run only.
constexpr char Not_Saved_Text[] = QT_TRANSLATE_NOOP("frm_Option", "設定を保存できませんでした");
//: The heading of the language choice, which takes effect at the next start.
constexpr char Language_Heading[] = QT_TRANSLATE_NOOP("frm_Option", "言語（次回の起動から）");
// Each language is named in its own language, in every language: not translated.
constexpr const char* Language_Names[] = {"日本語", "English"};
constexpr Language Languages[] = {Language::Japanese, Language::English};
//: The heading of the choice of how a screen reader is told the game: in full, or briefly.
constexpr char Speech_Heading[] = QT_TRANSLATE_NOOP("frm_Option", "読み上げ");
//: The full form of the screen reader's news, then the brief form (the first run's).
constexpr const char* Speech_Names[] = {QT_TRANSLATE_NOOP("frm_Option", "詳しく"),
                                        QT_TRANSLATE_NOOP("frm_Option", "簡潔")};
constexpr SpeechForm Speech_Forms[] = {SpeechForm::Full, SpeechForm::Brief};

constexpr int Client_Width = 219;
constexpr int Client_Height = 296;
constexpr int Border_Width = 1;  // the fixed single border, drawn by the dialog around its client
// The strip below the client area: rows of a heading over two option buttons, with a margin
// above the first and below the last. The speech is the first row, the language the second.
constexpr int Strip_Rows = 2;
constexpr int Strip_Row_Height = 36;
constexpr int Strip_Margin = 4;
constexpr int Strip_Height = 2 * Strip_Margin + Strip_Rows * Strip_Row_Height;
constexpr int Speech_Row = 0;
constexpr int Language_Row = 1;
constexpr int Name_Max_Bytes = 8;
constexpr int First_Level = 1;
constexpr int Last_Level = 5;
// The buttons selected before load: they stay selected when the tables hold a value no button
// stands for.
constexpr int Preset_Level = 3;
constexpr int Preset_Side = 0;

const QColor& Ground_Colour = Pale_Cyan;
const QColor& Border_Colour = Black;

QLabel* Make_Heading(QWidget* parent, const char* name, const QString& text, QRect place) {
  return Make_Label(parent, name, text, place,
                    {Japanese_Font(Ms_PGothic, 9, true, false), Qt::AlignLeft | Qt::AlignTop});
}

QFrame* Make_Frame(QWidget* parent, const char* name, QRect place) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameShape(QFrame::NoFrame);
  frame->setAutoFillBackground(true);
  frame->setGeometry(place);
  return frame;
}

// Tab enters an option group at its selected button and leaves it at the next control, as a
// group of option buttons does on Windows; the arrow keys move within the group. Only the
// selected button takes focus from Tab.
void Tab_To_Selected_Only(QButtonGroup& group) {
  for (QAbstractButton* button : group.buttons()) {
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(button, &QAbstractButton::toggled, button, [button](bool checked) {
      button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
  }
}

QRadioButton* Make_Option(QWidget* frame, QButtonGroup* group, QString name, const QString& text,
                          int index, QRect place) {
  auto* button = new QRadioButton(text, frame);
  button->setObjectName(name);
  // A button fills with its button colour by default; these take the dialog's ground.
  button->setBackgroundRole(QPalette::Window);
  button->setAutoFillBackground(true);
  button->setGeometry(place);
  group->addButton(button, index);
  return button;
}

}  // namespace

frm_Option::frm_Option(SettingsRules& rules, QWidget* owner, LanguageSetting* language)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      rules_(rules),
      language_(language != nullptr ? language : &own_language_) {
  setObjectName(QStringLiteral("frm_Option"));
  QPalette ground = palette();
  ground.setColor(QPalette::Window, Ground_Colour);
  setPalette(ground);
  setFont(Japanese_Font(Ms_PGothic, 9, false, false));
  setFixedSize(Client_Width + 2 * Border_Width, Client_Height + Strip_Height + 2 * Border_Width);

  Build_Controls();
  Build_Strip();
  Set_Tab_Order();
  Set_Accessible_Names();
  Form_Load();
  Tab_To_Selected_Only(*levels_);
  Tab_To_Selected_Only(*sides_);
  Tab_To_Selected_Only(*speeches_);
  Tab_To_Selected_Only(*languages_);
  Txt_PlayerName->setFocus();
}

void frm_Option::Build_Controls() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  client_->setGeometry(Border_Width, Border_Width, Client_Width, Client_Height);

  Make_Heading(client_, "Label1", tr(Label1_Text), {16, 12, 213, 13});
  Txt_PlayerName = new QLineEdit(QString::fromUtf8(Player_Name_Default), client_);
  Txt_PlayerName->setObjectName(QStringLiteral("Txt_PlayerName"));
  Txt_PlayerName->setFont(Japanese_Font(Ms_Gothic, 9, false, false));
  Txt_PlayerName->setValidator(new NameByteLimit(Name_Max_Bytes, Txt_PlayerName));
  Txt_PlayerName->setGeometry(16, 32, 61, 21);
  Make_Heading(client_, "Label2", tr(Label2_Text), {16, 64, 213, 13});

  QFrame* Frame1 = Make_Frame(client_, "Frame1", {8, 84, 205, 101});
  levels_ = new QButtonGroup(this);
  for (int i = First_Level; i <= Last_Level; ++i) {
    Opt_Commlevel[static_cast<std::size_t>(i)] =
        Make_Option(Frame1, levels_, QStringLiteral("Opt_Commlevel(%1)").arg(i), tr(Level_Texts[i]),
                    i, {8, 20 * (i - 1), 229, 17});
  }

  Make_Heading(client_, "Label3", tr(Label3_Text), {16, 196, 213, 13});
  QFrame* Frame2 = Make_Frame(client_, "Frame2", {12, 212, 205, 45});
  sides_ = new QButtonGroup(this);
  for (int i = 0; i <= 1; ++i) {
    Opt_Sente[static_cast<std::size_t>(i)] =
        Make_Option(Frame2, sides_, QStringLiteral("Opt_Sente(%1)").arg(i), tr(Side_Texts[i]), i,
                    {4, 4 + 20 * i, 201, 17});
  }

  Cmd_Save = Make_Push_Button(client_, "Cmd_Save", tr(Save_Text), {64, 264, 73, 25});
  Cmd_Cancel = Make_Push_Button(client_, "Cmd_Cancel", tr(Cancel_Text), {140, 264, 73, 25});

  Opt_Commlevel[Preset_Level]->setChecked(true);
  Opt_Sente[Preset_Side]->setChecked(true);

  Deliver_Selections(*levels_, &frm_Option::Opt_Commlevel_Click);
  Deliver_Selections(*sides_, &frm_Option::Opt_Sente_Click);
  connect(Cmd_Save, &QPushButton::clicked, this, &frm_Option::Cmd_Save_Click);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &frm_Option::Cmd_Cancel_Click);
}

void frm_Option::Build_Strip() {
  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("strip"));
  strip_->setAutoFillBackground(true);
  strip_->setGeometry(Border_Width, Border_Width + Client_Height, Client_Width, Strip_Height);
  speeches_ = Make_Strip_Row(Speech_Row, "Speech", tr(Speech_Heading), tr(Speech_Names[0]),
                             tr(Speech_Names[1]), Opt_Speech);
  languages_ = Make_Strip_Row(Language_Row, "Language", tr(Language_Heading),
                              QString::fromUtf8(Language_Names[0]),
                              QString::fromUtf8(Language_Names[1]), Opt_Language);
  // The language takes effect at the next start; Save alone hands the choice over.
  Opt_Language[language_->Next() == Language::English ? 1 : 0]->setChecked(true);
}

QButtonGroup* frm_Option::Make_Strip_Row(int row, const char* name, const QString& heading,
                                         const QString& first, const QString& second,
                                         std::array<QRadioButton*, 2>& options) {
  const int top = Strip_Margin + row * Strip_Row_Height;
  const QString base = QString::fromLatin1(name);
  Make_Heading(strip_, ("Lbl_" + base).toLatin1().constData(), heading,
               {16, top, Client_Width - 24, 13});
  QFrame* frame = Make_Frame(strip_, ("Frame_" + base).toLatin1().constData(),
                             {12, top + 16, Client_Width - 14, 17});
  frame->setAccessibleName(heading);
  auto* group = new QButtonGroup(this);
  const QString texts[] = {first, second};
  for (int i = 0; i <= 1; ++i) {
    options[static_cast<std::size_t>(i)] =
        Make_Option(frame, group, QStringLiteral("Opt_%1(%2)").arg(base).arg(i), texts[i], i,
                    {4 + 100 * i, 0, 96, 17});
  }
  return group;
}

// Every selection of a button reaches its click handling once, however it is made. A click
// (the mouse, Space, an arrow key within the group) is delivered as a click, also on the button
// already selected; the selection that Qt makes on the click's way, between its press and its
// release, is not delivered a second time. A selection made without a click (a screen reader's
// Toggle, selecting the current values on load) is delivered as it is made.
void frm_Option::Deliver_Selections(QButtonGroup& group, void (frm_Option::*click)(int Index)) {
  connect(&group, &QButtonGroup::idPressed, this, [this] { clicking_ = true; });
  connect(&group, &QButtonGroup::idReleased, this, [this] { clicking_ = false; });
  connect(&group, &QButtonGroup::idToggled, this, [this, click](int Index, bool selected) {
    if (selected && !clicking_) (this->*click)(Index);
  });
  connect(&group, &QButtonGroup::idClicked, this, click);
}

void frm_Option::Set_Tab_Order() {
  QWidget* const order[] = {Txt_PlayerName,   Cmd_Save,         Cmd_Cancel,       Opt_Commlevel[4],
                            Opt_Commlevel[3], Opt_Commlevel[2], Opt_Commlevel[5], Opt_Commlevel[1],
                            Opt_Sente[0],     Opt_Sente[1],     Opt_Speech[0],    Opt_Speech[1],
                            Opt_Language[0],  Opt_Language[1]};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    QWidget::setTabOrder(order[i], order[i + 1]);
  }
}

// The name box and the two groups are named by the labels above them.
void frm_Option::Set_Accessible_Names() {
  setAccessibleName(tr(Dialog_Name));
  Txt_PlayerName->setAccessibleName(tr(Label1_Text));
  Opt_Commlevel[First_Level]->parentWidget()->setAccessibleName(tr(Label2_Text));
  Opt_Sente[0]->parentWidget()->setAccessibleName(tr(Label3_Text));
}

void frm_Option::Form_Load() {
  const OptionValues values = rules_.Option_Load();
  Txt_PlayerName->setText(QString::fromStdString(values.Player_Name));
  Select_Level(values.Com_Level);
  Select_Side(values.Kousyu);
  // The speech takes effect on Save; the selection alone changes nothing.
  Opt_Speech[values.Speech == SpeechForm::Full ? 0 : 1]->setChecked(true);
}

// Selecting a button that is not yet selected runs its click handling, as a click would (see
// Deliver_Selections).
void frm_Option::Select_Level(int Index) {
  if (Index < First_Level || Index > Last_Level) return;  // the preset level 3 stays selected
  Opt_Commlevel[static_cast<std::size_t>(Index)]->setChecked(true);
}

void frm_Option::Select_Side(int Index) {
  if (Index < 0 || Index > 1) return;  // the preset "先攻" stays selected
  Opt_Sente[static_cast<std::size_t>(Index)]->setChecked(true);
}

void frm_Option::Opt_Commlevel_Click(int Index) {
  rules_.Opt_Commlevel_Click(static_cast<std::int16_t>(Index));
}

void frm_Option::Opt_Sente_Click(int Index) {
  rules_.Opt_Sente_Click(static_cast<std::int16_t>(Index));
}

void frm_Option::Cmd_Save_Click() {
  saved_ = rules_.Cmd_Save_Click(Txt_PlayerName->text().toStdString());
  const int speech = speeches_->checkedId();
  if (speech >= 0) saved_ = rules_.Cmd_Save_Speech(Speech_Forms[speech]) && saved_;
  const int language = languages_->checkedId();
  if (language >= 0) {
    if (const auto text = language_->Save(Languages[language])) {
      saved_ = rules_.Cmd_Save_Language(*text) && saved_;
    }
  }
  done(QDialog::Accepted);
}

void frm_Option::Cmd_Cancel_Click() {
  rules_.Cmd_Cancel_Click();
  done(QDialog::Rejected);
}

void frm_Option::reject() {}

QString frm_Option::Saved_Settings() const {
  if (!saved_) return tr(Not_Saved_Text);
  const int side = sides_->checkedId();
  return tr(Saved_Text) + QString::number(levels_->checkedId()) + QLatin1Char(' ') +
         tr(Side_Texts[side == 1 ? 1 : 0]);
}

void frm_Option::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Border_Colour);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frm_Option::showEvent(QShowEvent* event) {
  Centre_On_Owner(*this);
  QDialog::showEvent(event);
}
