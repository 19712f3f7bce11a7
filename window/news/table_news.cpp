// The table's news for assistive technology: told once by the window, carried by each platform's
// bridge to its screen readers.
#include "window/news/table_news.h"

void TableNews::Tell(const News& news) const {
  News told = news;
  if (form_ == SpeechForm::Brief && news.brief) told.text = *news.brief;
  told.brief.reset();
  if (told.text.isEmpty()) return;
  for (const Bridge& bridge : bridges_) bridge(told);
}
