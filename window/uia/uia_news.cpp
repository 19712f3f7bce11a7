// The bridge that carries the table's news to UI Automation screen readers on Windows (Narrator,
// NVDA, JAWS): each piece raised as a notification on the table window's element.
#include "window/uia/uia_news.h"

#include "window/uia/uia_calls.h"
#include "window/uia/uia_window_element.h"

namespace {

struct Kind_Raised {
  Uia_Notification_Kind kind;
  const wchar_t* activity;  // lets a screen reader's user tell the kinds apart in its settings
};

// Every kind is queued (processing All): a notification that dropped the ones before it would
// leave only the last of the computer's cards, or the prompt after them.
Kind_Raised Raised_As(News::Kind kind) {
  switch (kind) {
    case News::Kind::Prompt:
      return {Uia_Notification_Kind::Other, L"Pairmind.Prompt"};
    case News::Kind::Face:
      return {Uia_Notification_Kind::Action_Completed, L"Pairmind.Face"};
    case News::Kind::Pile:
      return {Uia_Notification_Kind::Action_Completed, L"Pairmind.Pile"};
    case News::Kind::Reply:
      return {Uia_Notification_Kind::Action_Completed, L"Pairmind.Reply"};
  }
  return {Uia_Notification_Kind::Other, L"Pairmind"};
}

}  // namespace

UiaNews::UiaNews(QWidget& window, TableNews& news) : window_(&window) {
  news.Carry_By([this](const News& told) { Raise(told); });
}

UiaNews::~UiaNews() { Let_Go(); }

// A screen reader may still hold the element of a window that is gone: UI Automation is told to
// let it go.
void UiaNews::Let_Go() {
  if (element_ == nullptr) return;
  const UiaCalls& calls = Uia_Calls();
  if (calls.disconnect_provider != nullptr) calls.disconnect_provider(element_);
  element_->Release();
  element_ = nullptr;
}

// The window's handle is made when it is first shown; news told before then has no element.
UiaWindowElement* UiaNews::Element() {
  if (window_.isNull()) return nullptr;
  const auto window = reinterpret_cast<HWND>(window_->internalWinId());
  if (window == nullptr) return nullptr;
  if (element_ != nullptr && element_->Window() != window) Let_Go();
  if (element_ == nullptr) element_ = new UiaWindowElement(window);
  return element_;
}

void UiaNews::Raise(const News& news) {
  const UiaCalls& calls = Uia_Calls();
  if (calls.raise_notification == nullptr) return;
  if (calls.clients_are_listening != nullptr && !calls.clients_are_listening()) return;
  UiaWindowElement* element = Element();
  if (element == nullptr) return;
  const Kind_Raised raised = Raised_As(news.kind);
  BSTR text = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(news.text.utf16()),
                                static_cast<UINT>(news.text.size()));
  BSTR activity = SysAllocString(raised.activity);
  calls.raise_notification(element, raised.kind, Uia_Notification_Processing::All, text, activity);
  SysFreeString(activity);
  SysFreeString(text);
}
