// The UI Automation functions that the table's news is raised through on Windows, looked up at
// run time, and the seam where a test puts stand-ins in their place.
#include "window/uia/uia_calls.h"

namespace {

// Looked up by name so that the program starts where a function, or the whole library, is
// missing; UI Automation's library is the system's own, never one beside the program.
UiaCalls System_Calls() {
  UiaCalls calls;
  HMODULE core = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (core == nullptr) return calls;
  const auto find = [core]<typename Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(core, name)));
  };
  find(calls.host_provider_from_hwnd, "UiaHostProviderFromHwnd");
  find(calls.raise_notification, "UiaRaiseNotificationEvent");
  find(calls.clients_are_listening, "UiaClientsAreListening");
  find(calls.disconnect_provider, "UiaDisconnectProvider");
  return calls;
}

const UiaCalls*& Calls_In_Use() {
  static const UiaCalls system = System_Calls();
  static const UiaCalls* in_use = &system;
  return in_use;
}

}  // namespace

const UiaCalls& Uia_Calls() { return *Calls_In_Use(); }

UiaCallsStandIn::UiaCallsStandIn(const UiaCalls& calls) : before_(Calls_In_Use()), calls_(calls) {
  Calls_In_Use() = &calls_;
}

UiaCallsStandIn::~UiaCallsStandIn() { Calls_In_Use() = before_; }
