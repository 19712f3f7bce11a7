// A test's hold on how Qt's Windows platform serves UI Automation: the window's root provider as
// Qt hands it to the system, and the events Qt raises of itself, none of it reaching the system's
// UI Automation (Wine's, whose client side is mostly stubs and hangs on the second element).
#pragma once

#include <windows.h>
// windows.h first: the UI Automation header needs its types.
#include <uiautomationcore.h>

#include <functional>
#include <string>
#include <vector>

// Qt 6.4 calls UI Automation through one table of the system's functions, looked up at run time
// (QWindowsUiaWrapper, exported by Qt6Gui): while this object lives, its own functions stand in
// that table, and it is put back afterwards. One at a time.
class QtUiaHook {
 public:
  // An event Qt raised of itself, and the name of its element as read at that moment.
  struct Event {
    std::string what;  // "focus", "event 20005", "property 30005"
    std::wstring name;
  };

  QtUiaHook();
  ~QtUiaHook();
  QtUiaHook(const QtUiaHook&) = delete;
  QtUiaHook& operator=(const QtUiaHook&) = delete;

  // Empty when the table was found and taken; else why not.
  const std::string& Fault() const { return fault_; }
  // The root provider of window, as Qt answers the system's WM_GETOBJECT for it; AddRef'd for
  // the caller. Null when Qt answered nothing.
  IRawElementProviderSimple* Root_Provider(HWND window);

  std::vector<Event> events;  // raised by Qt since the hook was made
  // Runs as Qt raises each, while its element is as it was raised.
  std::function<void(const Event& event)> on_event;

 private:
  void** table_ = nullptr;  // the wrapper object: its virtual table, then the functions
  std::vector<void*> saved_;
  std::string fault_;
};
