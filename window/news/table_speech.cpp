// What the table says to assistive technology beyond the board: the table's news (the prompt as it
// changes, and what the board tells) carried to the screen readers, some of it held until the
// right window has the focus, and the scores and piles named for whose they are and reachable
// with Tab.
#include "window/news/table_speech.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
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
    prompt_source_ = source;
    // A prompt set again to what it shows has nothing new to say.
    if (label.text() == old) return;
    const QString prompt = label.text();
    if (held_prompt_) held_.text.clear();
    // The rules' texts are compared in the rules' own language; what is told is what is shown.
    if (source == QString::fromUtf8(Prompt_Look)) {
      Tell({News::Kind::Prompt, prompt + Tr(Look_Keys)});
    } else if (source == QString::fromUtf8(Prompt_Waiting) ||
               source == QString::fromUtf8(Prompt_Waiting_After_Abort)) {
      // Set as a question closes, or as the table window opens: told once the table has the
      // focus, after what the screen reader says of the window and the focus.
      Hold({News::Kind::Prompt, prompt}, true, true);
    } else {
      Tell({News::Kind::Prompt, prompt});
    }
    return;
  }
  Name_Scores();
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
