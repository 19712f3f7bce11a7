// The UI Automation functions that the table's news is raised through on Windows, looked up at
// run time, and the seam where a test puts stand-ins in their place.
#pragma once

#include <windows.h>
// windows.h first: the UI Automation header needs its types.
#include <uiautomationcore.h>

// How a screen reader is to take a notification (UIAutomationCore's NotificationKind and
// NotificationProcessing, from Windows 10 1709 on; the compiler's headers may lack them).
enum class Uia_Notification_Kind : int {
  Item_Added = 0,
  Item_Removed = 1,
  Action_Completed = 2,
  Action_Aborted = 3,
  Other = 4
};
enum class Uia_Notification_Processing : int {
  Important_All = 0,
  Important_Most_Recent = 1,
  All = 2,
  Most_Recent = 3,
  Current_Then_Most_Recent = 4
};

// Each is null where the system lacks it: UiaRaiseNotificationEvent came with Windows 10 1709,
// and Wine has none.
struct UiaCalls {
  using Host_Provider = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);
  using Raise_Notification = HRESULT(WINAPI*)(IRawElementProviderSimple* provider,
                                              Uia_Notification_Kind kind,
                                              Uia_Notification_Processing processing, BSTR text,
                                              BSTR activity);
  using Clients_Listening = BOOL(WINAPI*)();
  using Disconnect = HRESULT(WINAPI*)(IRawElementProviderSimple* provider);

  Host_Provider host_provider_from_hwnd = nullptr;
  Raise_Notification raise_notification = nullptr;
  Clients_Listening clients_are_listening = nullptr;
  Disconnect disconnect_provider = nullptr;  // came with notifications, in Windows 8
};

// The calls in use: the system's, looked up in UIAutomationCore.dll the first time, unless a
// test has put its own in their place.
const UiaCalls& Uia_Calls();

// A test's stand-ins, in use while this object lives; the calls before come back after it.
class UiaCallsStandIn {
 public:
  explicit UiaCallsStandIn(const UiaCalls& calls);
  ~UiaCallsStandIn();
  UiaCallsStandIn(const UiaCallsStandIn&) = delete;
  UiaCallsStandIn& operator=(const UiaCallsStandIn&) = delete;

 private:
  const UiaCalls* before_;
  UiaCalls calls_;
};
