// The program in English: every text of the translation in a table, each present there and not
// empty, and each fixed caption clear of its box in the windows' fonts, by the font's measure
// and by the pixels drawn (run at the screen scales of its registration, 1 and 2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/module1.h"
#include "game/prompts.h"
#include "platform/game_texts.h"
#include "platform/qt_translation.h"
#include "settings/language_setting.h"
#include "tests/window/caption_room.h"
#include "tests/window/window_test_platform.h"
#include "window/dialogs/frm_option.h"
#include "window/dialogs/frm_version.h"
#include "window/look/caption_source.h"
#include "window/table/frm_main.h"

namespace {

// Where a text is shown: in a control of fixed size of one of the three windows, or where its
// box takes the text's size (a question box) or nothing is drawn (a name a screen reader says).
enum class Shown { Control, Sized_Box, Spoken };

struct TextCase {
  const char* context;
  const char* source;  // the Japanese text, as the code defines it
  Shown shown;
  const char* window = "";   // frm_Main, frm_Option or frm_Version
  const char* control = "";  // the control's object name
};

const TextCase Texts[] = {
    {"Game", Program_Title, Shown::Sized_Box},
    {"Game", Already_Running, Shown::Sized_Box},
    {"Game", Caption_Start, Shown::Control, "frm_Main", "Cmd_Restart"},
    {"Game", Caption_Abort, Shown::Control, "frm_Main", "Cmd_Restart"},
    {"Game", Prompt_Waiting, Shown::Control, "frm_Main", "Lbl_Msg"},
    {"Game", Prompt_Waiting_After_Abort, Shown::Control, "frm_Main", "Lbl_Msg"},
    {"Game", Prompt_First_Card, Shown::Control, "frm_Main", "Lbl_Msg"},
    {"Game", Prompt_Second_Card, Shown::Control, "frm_Main", "Lbl_Msg"},
    {"Game", Prompt_Look, Shown::Control, "frm_Main", "Lbl_Msg"},
    {"Game", Prompt_Computer_Suffix, Shown::Control, "frm_Main", "Lbl_Msg"},
    {"Game", Result_Player_Wins, Shown::Sized_Box},
    {"Game", Result_Computer_Wins, Shown::Sized_Box},
    {"Game", Result_Draw, Shown::Sized_Box},
    {"Game", Com_Name_Prefix, Shown::Control, "frm_Main", "Lbl_ComName"},
    {"Game", Player_Name_Default, Shown::Control, "frm_Main", "Lbl_PlayerName"},
    {"Game", "もう一度やりますか？", Shown::Sized_Box},
    {"Game", "終了", Shown::Sized_Box},
    {"Game", "終了しますか？", Shown::Sized_Box},
    {"Game", "終了確認", Shown::Sized_Box},
    {"Game", "ゲームを中止しますか？", Shown::Sized_Box},
    {"Game", "中止確認", Shown::Sized_Box},
    {"TableSpeech", "あなたの番", Shown::Spoken},
    {"TableSpeech", "COMの番", Shown::Spoken},
    {"frm_Main", "設定(&O)", Shown::Control, "frm_Main", "Cmd_Setup"},
    {"frm_Main", "終了(&Q)", Shown::Control, "frm_Main", "Cmd_Quit"},
    {"frm_Main", "Ver", Shown::Control, "frm_Main", "Cmd_Ver"},
    {"frm_Option", "プレイヤーの名前（最大８バイト）", Shown::Control, "frm_Option", "Label1"},
    {"frm_Option", "コンピュータレベル", Shown::Control, "frm_Option", "Label2"},
    {"frm_Option", "先攻・後攻 選択（プレイヤー）", Shown::Control, "frm_Option", "Label3"},
    {"frm_Option", "保存", Shown::Control, "frm_Option", "Cmd_Save"},
    {"frm_Option", "キャンセル", Shown::Control, "frm_Option", "Cmd_Cancel"},
    {"frm_Option", "設定", Shown::Spoken},
    {"frm_Option", "Level 1-記憶力　5%", Shown::Control, "frm_Option", "Opt_Commlevel(1)"},
    {"frm_Option", "Level 2-記憶力　25%", Shown::Control, "frm_Option", "Opt_Commlevel(2)"},
    {"frm_Option", "Level 3-記憶力　50%", Shown::Control, "frm_Option", "Opt_Commlevel(3)"},
    {"frm_Option", "Level 4-記憶力　75%", Shown::Control, "frm_Option", "Opt_Commlevel(4)"},
    {"frm_Option", "Level 5-記憶力　99%", Shown::Control, "frm_Option", "Opt_Commlevel(5)"},
    {"frm_Option", "先攻", Shown::Control, "frm_Option", "Opt_Sente(0)"},
    {"frm_Option", "後攻", Shown::Control, "frm_Option", "Opt_Sente(1)"},
    {"frm_Option", "設定を保存しました レベル", Shown::Spoken},
    {"frm_Option", "設定を保存できませんでした", Shown::Spoken},
    {"frm_Option", "読み上げ", Shown::Control, "frm_Option", "Lbl_Speech"},
    {"frm_Option", "詳しく", Shown::Control, "frm_Option", "Opt_Speech(0)"},
    {"frm_Option", "簡潔", Shown::Control, "frm_Option", "Opt_Speech(1)"},
    {"frm_Option", "言語（次回の起動から）", Shown::Control, "frm_Option", "Lbl_Language"},
    {"frm_Version", "Pairmindゲーム", Shown::Control, "frm_Version", "Label2"},
    {"frm_Version", "Copyright (C) 2026 Pairmind project", Shown::Control, "frm_Version", "Label3"},
    {"frm_Version", "このプログラムは MIT ライセンスのフリーソフトウェアです。", Shown::Control,
     "frm_Version", "Label4"},
    {"frm_Version", "Pairmind bug tracker", Shown::Control, "frm_Version", "Label6"},
    {"frm_Version", "%1 %2 のバージョン情報", Shown::Spoken},
    {"frm_Version", "閉じる", Shown::Control, "frm_Version", "cmd_Close"},
    // What a screen reader hears besides the captions: the news, the names of the cards, the
    // places, the scores and the piles.
    {"TableSpeech", " スペースかEnterでも", Shown::Spoken},
    {"TableSpeech", "あなたの", Shown::Spoken},
    {"TableSpeech", "%1 の", Shown::Spoken},
    {"TableSpeech", "%1得点 %2点", Shown::Spoken},
    {"BoardAccess", "場のカード", Shown::Spoken},
    {"BoardAccess", "13列4段", Shown::Spoken},
    {"BoardAccess", "ペア %1", Shown::Spoken},
    {"BoardAccess", " 残り %n組", Shown::Spoken},
    {"BoardAccess", "%1 %2", Shown::Spoken},
    {"BoardAccess", "結果 %1 %2", Shown::Spoken},
    {"BoardAccess", "ペア%n組 %1", Shown::Spoken},
    {"BoardAccess", "%1対%2", Shown::Spoken},
    {"TableSpeech", "覚えたらスペース", Shown::Spoken},
    {"PlaceEntry", "移動", Shown::Spoken},
    {"PlaceEntry", "%1列", Shown::Spoken},
    {"PlaceEntry", "取り消し", Shown::Spoken},
    {"PileAccessible", "%1取り札 %n枚", Shown::Spoken},
    {"CardNames", "スペード", Shown::Spoken},
    {"CardNames", "ハート", Shown::Spoken},
    {"CardNames", "ダイヤ", Shown::Spoken},
    {"CardNames", "クラブ", Shown::Spoken},
    {"CardNames", "ジャック", Shown::Spoken},
    {"CardNames", "クイーン", Shown::Spoken},
    {"CardNames", "キング", Shown::Spoken},
    {"CardNames", "エース", Shown::Spoken},
    {"CardNames", "%1の%2", Shown::Spoken},
    {"CardNames", "裏向きのカード", Shown::Spoken},
    {"CardNames", "裏向き", Shown::Spoken},
    {"CardNames", "空き", Shown::Spoken},
    {"CardNames", "%1列%2段", Shown::Spoken},
    {"CardNames", "%1 %2", Shown::Spoken},
    {"TurnRecord", "%1番: %2", Shown::Spoken},
    {"TurnRecord", "まだありません", Shown::Spoken},
    {"TurnRecord", "%1 %2", Shown::Spoken},
    {"TurnRecord", "%1 %2 ペア", Shown::Spoken},
    {"TurnRecord", ", ", Shown::Spoken},
};

// The Linguist source's messages as (context, source).
std::set<std::pair<std::string, std::string>> Translation_Source_Messages() {
  QFile file(QStringLiteral(PAIRMIND_TRANSLATION_SOURCE));
  std::set<std::pair<std::string, std::string>> messages;
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  std::string context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText().toStdString();
    if (xml.name() == u"source") messages.insert({context, xml.readElementText().toStdString()});
  }
  return messages;
}

// The marks where a text takes values ("%1", "%n"), in order of their numbers.
std::multiset<std::string> Value_Marks(const QString& text) {
  std::multiset<std::string> marks;
  static const QRegularExpression mark(QStringLiteral("%[0-9n]"));
  for (auto found = mark.globalMatch(text); found.hasNext();)
    marks.insert(found.next().captured(0).toStdString());
  return marks;
}

class EnglishTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(english_.load(QString::fromLatin1(English_Translation)))
        << "the program holds no English translation";
  }
  static QTranslator english_;

  const QtTranslation installed_{Language::English};
};

QTranslator EnglishTest::english_;

// Every text of the Linguist source is in the table, so none goes unchecked; and every text of
// the table is in the translation the program holds, not empty.
TEST_F(EnglishTest, EveryTextIsInTheTableAndTranslated) {
  const auto messages = Translation_Source_Messages();
  ASSERT_FALSE(messages.empty()) << "no messages read from " << PAIRMIND_TRANSLATION_SOURCE;
  std::set<std::pair<std::string, std::string>> table;
  for (const TextCase& c : Texts) table.insert({c.context, c.source});
  for (const auto& message : messages) {
    EXPECT_TRUE(table.count(message))
        << message.first << " \"" << message.second << "\" is in no row of the table";
  }
  for (const TextCase& c : Texts) {
    EXPECT_TRUE(messages.count({c.context, c.source}))
        << c.context << " \"" << c.source << "\" is not in the Linguist source";
    const QString english = english_.translate(c.context, c.source);
    EXPECT_FALSE(english.trimmed().isEmpty()) << c.context << " \"" << c.source << "\"";
    EXPECT_EQ(english.contains(u'&'), QString::fromUtf8(c.source).contains(u'&'))
        << "an access key is kept, and none added: " << english.toStdString();
    // Each place a text takes a value keeps it, in every form of a text that counts.
    const bool counts = QString::fromUtf8(c.source).contains(QStringLiteral("%n"));
    for (int n : {1, 2}) {
      const QString form = english_.translate(c.context, c.source, nullptr, counts ? n : -1);
      EXPECT_EQ(Value_Marks(form), Value_Marks(QString::fromUtf8(c.source)))
          << c.context << " \"" << c.source << "\" as \"" << form.toStdString() << "\"";
    }
  }
}

// The width a label gives its text: inside its frame, less the indent Qt adds beside a frame.
double Label_Room(const QLabel& label) {
  double room = label.contentsRect().width() - 2 * label.margin();
  const bool beside_edge = !(label.alignment() & Qt::AlignHCenter);
  if (label.indent() < 0 && label.frameWidth() > 0 && beside_edge) {
    room -= QFontMetricsF(label.font()).horizontalAdvance(u'x') / 2;
  }
  // A label beyond its window's or its parent's right edge shows only up to that edge.
  const int shown = label.parentWidget()->width() - label.x();
  return std::min(room, static_cast<double>(shown - label.contentsMargins().left()));
}

constexpr int Ink_Contrast = 48;

// Ink a label would draw beyond what of it shows, given the room: a copy of it twice as wide
// and tall, drawn in full. None when its text fits. Ink is what stands out from the ground.
int Ink_Beyond(const QLabel& label, double room) {
  QLabel copy(label.text());
  copy.setFont(label.font());
  copy.setAlignment(label.alignment());
  copy.setPalette(label.palette());
  copy.setAutoFillBackground(true);
  copy.setFrameStyle(label.frameStyle());
  copy.setLineWidth(label.lineWidth());
  copy.resize(label.width() * 2, label.height() * 2);
  const bool centred = label.alignment() & Qt::AlignHCenter;
  if (centred) copy.setAlignment(Qt::AlignLeft | (label.alignment() & Qt::AlignVertical_Mask));
  const QImage drawn = copy.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = drawn.devicePixelRatio();
  const QRgb ground = copy.palette().color(QPalette::Window).rgb();
  const int left = static_cast<int>(std::lround(copy.contentsRect().left() * scale));
  const int right = static_cast<int>(std::lround((copy.contentsRect().left() + room) * scale));
  // The text stands as high in the copy as in the label: at the top, or centred in the copy.
  const Qt::Alignment vertical = label.alignment() & Qt::AlignVertical_Mask;
  const int own_top = vertical == Qt::AlignTop      ? 0
                      : vertical == Qt::AlignBottom ? label.height()
                                                    : label.height() / 2;
  const int top = static_cast<int>(std::lround(own_top * scale));
  const int bottom = static_cast<int>(std::lround((own_top + label.height()) * scale));
  int beyond = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = left; x < drawn.width(); ++x) {
      const bool ink = std::abs(qGray(drawn.pixel(x, y)) - qGray(ground)) > Ink_Contrast;
      const bool frame = copy.frameWidth() > 0 && (y < 2 || x >= drawn.width() - 2 * scale ||
                                                   y >= drawn.height() - 2 * scale);
      beyond += ink && !frame && (x >= right || y < top || y >= bottom) ? 1 : 0;
    }
  }
  return beyond;
}

// What Lbl_Msg shows of a prompt the rules set: the computer's turn is the name before its words.
std::string As_Set(const TextCase& c) {
  if (std::string(c.source) == Prompt_Computer_Suffix) return "COM-LV5" + std::string(c.source);
  if (std::string(c.control) == "Lbl_ComName") return std::string(c.source) + "5";
  return c.source;
}

TEST_F(EnglishTest, EveryCaptionIsClearOfItsBox) {
  Module1 tables;
  tables.Com_Level = 3;
  WindowTestPlatform platform;
  frm_Main main_window(tables, platform);
  Game rules(tables, main_window, platform);
  frm_Option option(rules, &main_window);
  frm_Version version(&main_window);
  const std::vector<std::pair<std::string, QWidget*>> windows = {
      {"frm_Main", &main_window}, {"frm_Option", &option}, {"frm_Version", &version}};
  for (const TextCase& c : Texts) {
    if (c.shown != Shown::Control) continue;
    SCOPED_TRACE(std::string(c.window) + " " + c.control + " \"" + c.source + "\"");
    QWidget* window = nullptr;
    for (const auto& [name, widget] : windows) {
      if (name == c.window) window = widget;
    }
    ASSERT_NE(window, nullptr);
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    // The rules' captions go through the window's own way of showing them.
    if (window == &main_window && (std::string(c.context) == "Game")) {
      const Element e = std::string(c.control) == "Lbl_Msg"       ? Element::Lbl_Msg
                        : std::string(c.control) == "Lbl_ComName" ? Element::Lbl_ComName
                        : std::string(c.control) == "Cmd_Restart" ? Element::Cmd_Restart
                                                                  : Element::Lbl_PlayerName;
      main_window.Set_Caption(e, As_Set(c));
      EXPECT_EQ(main_window.Get_Caption(e), As_Set(c)) << "the rules read back their own text";
    }
    if (const auto* label = qobject_cast<QLabel*>(control)) {
      const QString english = label->text();
      EXPECT_TRUE(english.contains(english_.translate(c.context, c.source)))
          << english.toStdString();
      const double room = Label_Room(*label);
      EXPECT_LE(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(english)), room)
          << english.toStdString();
      EXPECT_EQ(Ink_Beyond(*label, room), 0) << english.toStdString() << " is cut";
    } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
      const QString english = english_.translate(c.context, c.source);
      EXPECT_EQ(button->text(), english);
      EXPECT_LE(
          std::ceil(QFontMetricsF(button->font()).horizontalAdvance(QString(english).remove(u'&'))),
          Button_Room(*button))
          << english.toStdString();
    } else {
      ADD_FAILURE() << "neither a label nor a button";
    }
  }
}

// A question's lines are translated one by one; the box sizes itself to them.
TEST_F(EnglishTest, QuestionsAndTheWindowTitleAreInEnglish) {
  EXPECT_EQ(Game_Lines(std::string(Result_Player_Wins) + "\r\n" + "もう一度やりますか？"),
            QStringLiteral("You win!\r\nPlay again?"));
  EXPECT_EQ(Game_Text("終了確認"), QStringLiteral("Quit"));
  // A text that is no text of the rules is shown as it is: a name the player typed.
  EXPECT_EQ(Game_Text("先攻"), QStringLiteral("先攻"));
  Module1 tables;
  WindowTestPlatform platform;
  frm_Main window(tables, platform);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pairmind"));
  window.Set_Caption(Element::Lbl_PlayerName, "保存");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Lbl_PlayerName"))->text(),
            QStringLiteral("保存"))
      << "a player's name is never translated";
}

// The board's keys N, P and R and every access key of the table window stay apart.
TEST_F(EnglishTest, AccessKeysDoNotCollideAndLeaveTheBoardsKeysFree) {
  std::set<QChar> keys;
  for (const char* source : {Caption_Start, "設定(&O)", "終了(&Q)"}) {
    const QString english =
        english_.translate(source == Caption_Start ? "Game" : "frm_Main", source);
    const qsizetype mark = english.indexOf(u'&');
    ASSERT_GE(mark, 0) << english.toStdString();
    const QChar key = english.at(mark + 1).toUpper();
    EXPECT_TRUE(keys.insert(key).second) << "two buttons take " << QString(key).toStdString();
    EXPECT_FALSE(QStringLiteral("NPR").contains(key)) << QString(key).toStdString();
  }
  // The abort caption keeps the start's key, as in Japanese: the button is one.
  const QString abort = english_.translate("Game", Caption_Abort);
  EXPECT_EQ(abort.at(abort.indexOf(u'&') + 1).toUpper(), QChar(u'S'));
}

}  // namespace
