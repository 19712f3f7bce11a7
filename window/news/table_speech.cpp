// What the table says to assistive technology beyond the board: the table's news (the prompt as it
// changes, and what the board tells) carried to the screen readers, some of it held until the
// right window has the focus, and the scores and piles named for whose they are and reachable
// with Tab.
#include "window/news/table_speech.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>
#include <utility>

#include "game/prompts.h"

namespace {

//: Whose things are the player's: before "得点" (score) and "取り札" (pile).
constexpr char Player_Owner[] = QT_TRANSLATE_NOOP("TableSpeech", "あなたの");
//: Whose things are the computer's: its name (%1, "COM-LV3"), before "得点" and "取り札".
constexpr char Com_Owner[] = QT_TRANSLATE_NOOP("TableSpeech", "%1 の");
//: A side's score: whose (%1, "あなたの"), then the points (%2).
constexpr char Score_Form[] = QT_TRANSLATE_NOOP("TableSpeech", "%1得点 %2点");
// The prompt to look asks for a click; a keyboard player hears the keys too.
//: Said after the prompt to look ("Got them? Click the board."), with its leading space.
constexpr char Look_Keys[] = QT_TRANSLATE_NOOP("TableSpeech", " スペースかEnterでも");
// The brief form says the prompt to look in full once a game, then only this.
//: The brief form's prompt to look, after the first of a game: "remembered? Space".
constexpr char Look_Brief[] = QT_TRANSLATE_NOOP("TableSpeech", "覚えたらスペース");
// The brief form's prompts that change whose turn it is, the whole turn in a few morae.
constexpr char Your_Turn_Brief[] = QT_TRANSLATE_NOOP("TableSpeech", "あなたの番");
constexpr char Com_Turn_Brief[] = QT_TRANSLATE_NOOP("TableSpeech", "COMの番");
// The message box's label of its text, as Qt names it.
constexpr char Message_Label[] = "qt_msgbox_label";

QString Tr(const char* text) { return QCoreApplication::translate("TableSpeech", text); }

}  // namespace

TableSpeech::TableSpeech(QWidget& window, Elements elements)
    : QObject(&window), elements_(elements) {
  Name_Scores();
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { Focus_Window_Changed(); });
}

QString TableSpeech::Prompt() const { return elements_.msg.text(); }

void TableSpeech::Hold(const News& news, bool in_table, bool prompt) {
  held_ = news;
  held_for_table_ = in_table;
  held_prompt_ = prompt;
  Focus_Window_Changed();
}

// Told on the next turn of the event loop, after the bridge has reported the new focus.
void TableSpeech::Focus_Window_Changed() {
  if (held_.text.isEmpty()) return;
  const QWindow* table = elements_.msg.window()->windowHandle();
  const QWindow* focus = QGuiApplication::focusWindow();
  // With the focus in no window, the table's news waits for the window system to give it back.
  if (focus == nullptr || (focus == table) != held_for_table_) return;
  QMetaObject::invokeMethod(
      this,
      [this, news = std::exchange(held_, News{News::Kind::Prompt, {}}), prompt = held_prompt_] {
        if (!prompt || Prompt() == news.text) Tell(news);
      },
      Qt::QueuedConnection);
}

void TableSpeech::Caption_Set(const QLabel& label, const QString& old, const QString& source) {
  if (&label == &elements_.msg) {
    const QString old_source = std::exchange(prompt_source_, source);
    // A prompt set again to what it shows has nothing new to say.
    if (label.text() == old) return;
    if (held_prompt_) held_.text.clear();
    Tell_Turn_End();
    Prompt_Changed(label.text(), source, old_source);
    return;
  }
  Name_Scores();
}

// The brief form leaves out the prompts that follow from the player's own key (the second card
// after the first, the first again after a pair of the player's); those that change whose turn
// it is are said in both, briefly by whose turn it is. The rules' texts are compared in the rules'
// own language; what is told is what is shown.
void TableSpeech::Prompt_Changed(const QString& prompt, const QString& source,
                                 const QString& old_source) {
  if (source == QString::fromUtf8(Prompt_Look)) {
    News look{News::Kind::Prompt, prompt + Tr(Look_Keys)};
    if (looked_) look.brief = Tr(Look_Brief);
    looked_ = true;
    Tell(look);
  } else if (source == QString::fromUtf8(Prompt_Waiting) ||
             source == QString::fromUtf8(Prompt_Waiting_After_Abort)) {
    // A fresh deal: the next game says the prompt to look in full again.
    looked_ = false;
    turn_end_.clear();
    qApp->removeEventFilter(this);
    // Set as a question closes, or as the table window opens: told once the table has the
    // focus, after what the screen reader says of the window and the focus.
    Hold({News::Kind::Prompt, prompt}, true, true);
  } else if (source == QString::fromUtf8(Prompt_Second_Card) ||
             (source == QString::fromUtf8(Prompt_First_Card) &&
              old_source == QString::fromUtf8(Prompt_Second_Card))) {
    Tell({.kind = News::Kind::Prompt, .text = prompt, .brief = QString()});
  } else if (source == QString::fromUtf8(Prompt_First_Card)) {
    Tell({.kind = News::Kind::Prompt, .text = prompt, .brief = Tr(Your_Turn_Brief)});
  } else if (source.endsWith(QString::fromUtf8(Prompt_Computer_Suffix))) {
    // Said before the computer's first card, which comes a second later: kept short, so that the
    // cards are heard as they are drawn.
    Tell({.kind = News::Kind::Prompt, .text = prompt, .brief = Tr(Com_Turn_Brief)});
  } else {
    Tell({News::Kind::Prompt, prompt});
  }
}

void TableSpeech::Tell_Turn_End() {
  std::vector<News> told;
  told.swap(turn_end_);
  for (std::size_t i = 0; i < told.size(); ++i) {
    if (i + 1 < told.size()) told[i].brief = QString();
    Tell(told[i]);
  }
}

void TableSpeech::Name_Next_Question(const QString& result, const QString& verdict) {
  question_result_ = result;
  question_verdict_ = verdict;
  qApp->installEventFilter(this);
}

// A widget's show event comes before it is on the screen and before Qt tells assistive
// technology of it, so the names are there by the time a screen reader asks.
bool TableSpeech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box == nullptr) return false;
  qApp->removeEventFilter(this);
  box->setAccessibleName(question_result_);
  if (auto* text = box->findChild<QLabel*>(QString::fromLatin1(Message_Label))) {
    text->setAccessibleName(QString(box->text()).remove(question_verdict_).trimmed());
  }
  return false;
}

QString TableSpeech::Owner(int target) const {
  if (target == 0) return Tr(Player_Owner);
  return Tr(Com_Owner).arg(elements_.com_name.text());
}

QString TableSpeech::Score(int target, const QString& points) const {
  return Tr(Score_Form).arg(Owner(target), points);
}

void TableSpeech::Name_Scores() {
  for (int target = 0; target < 2; ++target) {
    QLabel& point = *elements_.points[static_cast<std::size_t>(target)];
    point.setAccessibleName(Score(target, point.text()));
  }
}

// Neither a label nor a picture surface draws anything for the focus, so the window looks the
// same; the arrow keys and Space do nothing there.
void TableSpeech::Join_Tab_Order(QWidget& after) {
  QWidget* previous = &after;
  for (int target = 0; target < 2; ++target) {
    for (QWidget* stop : {static_cast<QWidget*>(elements_.points[static_cast<std::size_t>(target)]),
                          elements_.piles[static_cast<std::size_t>(target)]}) {
      stop->setFocusPolicy(Qt::TabFocus);
      QWidget::setTabOrder(previous, stop);
      previous = stop;
    }
  }
}
