// What the table says to assistive technology beyond the board: the table's news (the prompt as it
// changes, and what the board tells) carried to the screen readers, and the scores and piles
// named for whose they are and reachable with Tab.
#include "window/access/table_speech.h"

#include <QLabel>

namespace {

constexpr char Player_Owner[] = "あなたの";
constexpr char Com_Owner_Suffix[] = " の";
constexpr char Score_Word[] = "得点 ";
constexpr char Point_Word[] = "点";

}  // namespace

TableSpeech::TableSpeech(QWidget& window, Elements elements)
    : QObject(&window), elements_(elements), status_(elements.msg, elements.shown, news_) {
#ifdef Q_OS_WIN
  uia_ = std::make_unique<UiaNews>(window, news_);
#endif
  Name_Scores();
}

void TableSpeech::Caption_Set(const QLabel& label, const QString& old) {
  if (&label == &elements_.msg) {
    // A prompt set again to what it shows has nothing new to say.
    if (label.text() != old) Tell({News::Kind::Prompt, label.text()});
    return;
  }
  Name_Scores();
}

QString TableSpeech::Owner(int target) const {
  if (target == 0) return QString::fromUtf8(Player_Owner);
  return elements_.com_name.text() + QString::fromUtf8(Com_Owner_Suffix);
}

void TableSpeech::Name_Scores() {
  for (int target = 0; target < 2; ++target) {
    QLabel& point = *elements_.points[static_cast<std::size_t>(target)];
    point.setAccessibleName(Owner(target) + QString::fromUtf8(Score_Word) + point.text() +
                            QString::fromUtf8(Point_Word));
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
