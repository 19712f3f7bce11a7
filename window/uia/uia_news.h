// The bridge that carries the table's news to UI Automation screen readers on Windows (Narrator,
// NVDA, JAWS): each piece raised as a notification on the table window's element.
#pragma once

#include <QPointer>
#include <QWidget>

#include "window/news/table_news.h"

class UiaWindowElement;

// Qt 6.4 raises nothing for the prompt, a card turned or a pile's count (only focus changes), so
// without this a Windows screen reader hears none of the game as it goes on. A notification is
// spoken whatever has the focus; each is queued behind the one being spoken, so the computer's
// two cards and the prompt after them are all heard. Where the system has no notifications
// (before Windows 10 1709, or Wine) nothing is raised and the program runs as before.
class UiaNews {
 public:
  // window is the table window. Carries every piece of news told to news from now on.
  UiaNews(QWidget& window, TableNews& news);
  ~UiaNews();
  UiaNews(const UiaNews&) = delete;
  UiaNews& operator=(const UiaNews&) = delete;

 private:
  void Raise(const News& news);
  UiaWindowElement* Element();
  void Let_Go();

  QPointer<QWidget> window_;
  UiaWindowElement* element_ = nullptr;  // one reference of ours, for the window's handle now
};
