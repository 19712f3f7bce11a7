// A test's hold on how Qt's Windows platform serves UI Automation: the window's root provider as
// Qt hands it to the system, and the events Qt raises of itself, none of it reaching the system's
// UI Automation (Wine's, whose client side is mostly stubs and hangs on the second element).
#include "tests/window/qt_uia_hook.h"

#include "tests/window/uia_reading.h"

namespace {

// The functions in the order Qt 6.4.2's QWindowsUiaWrapper keeps them, after its virtual table.
constexpr const char* Table_Names[] = {"UiaReturnRawElementProvider",
                                       "UiaHostProviderFromHwnd",
                                       "UiaRaiseAutomationPropertyChangedEvent",
                                       "UiaRaiseAutomationEvent",
                                       "UiaRaiseNotificationEvent",
                                       "UiaClientsAreListening"};
constexpr std::size_t Return_Provider = 0;
constexpr std::size_t Property_Changed = 2;
constexpr std::size_t Automation_Event = 3;
constexpr std::size_t Clients_Listening = 5;
constexpr EVENTID Focus_Changed = 20005;  // UIA_AutomationFocusChangedEventId
// What the system asks a window for with WM_GETOBJECT to reach its UI Automation provider (the
// compiler's uiautomationcoreapi.h cannot be read as C++).
constexpr LPARAM Uia_Root_Object_Id = -25;

QtUiaHook* current = nullptr;
IRawElementProviderSimple* returned = nullptr;

LRESULT WINAPI Take_Provider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* provider) {
  if (provider != nullptr) provider->AddRef();
  if (returned != nullptr) returned->Release();
  returned = provider;
  return 0;
}

HRESULT WINAPI Take_Event(IRawElementProviderSimple* provider, EVENTID id) {
  current->events.push_back(
      {id == Focus_Changed ? "focus" : "event " + std::to_string(id), Uia_Name(provider)});
  return S_OK;
}

HRESULT WINAPI Take_Property_Change(IRawElementProviderSimple* provider, PROPERTYID id, VARIANT,
                                    VARIANT) {
  current->events.push_back({"property " + std::to_string(id), Uia_Name(provider)});
  return S_OK;
}

// So that Qt raises what it would raise for a screen reader.
BOOL WINAPI Clients_Are_Listening() { return TRUE; }

template <typename Function>
void* Address(Function function) {
  return reinterpret_cast<void*>(function);
}

}  // namespace

QtUiaHook::QtUiaHook() {
  HMODULE gui = GetModuleHandleW(L"Qt6Gui.dll");
  const auto instance = reinterpret_cast<void** (*)()>(reinterpret_cast<void*>(
      gui != nullptr ? GetProcAddress(gui, "_ZN18QWindowsUiaWrapper8instanceEv") : nullptr));
  if (instance == nullptr) {
    fault_ = "Qt6Gui.dll exports no QWindowsUiaWrapper::instance";
    return;
  }
  void** table = instance();  // looks the functions up, loading UIAutomationCore
  HMODULE core = GetModuleHandleW(L"UIAutomationCore.dll");
  if (core == nullptr) {
    fault_ = "Qt loaded no UIAutomationCore.dll";
    return;
  }
  // The layout is checked against the system's own functions before anything is written.
  for (std::size_t i = 0; i < std::size(Table_Names); ++i) {
    if (table[i + 1] != reinterpret_cast<void*>(GetProcAddress(core, Table_Names[i]))) {
      fault_ = std::string("Qt's table does not hold ") + Table_Names[i] + " where Qt 6.4 has it";
      return;
    }
  }
  table_ = table;
  saved_.assign(table + 1, table + 1 + std::size(Table_Names));
  table_[1 + Return_Provider] = Address(&Take_Provider);
  table_[1 + Property_Changed] = Address(&Take_Property_Change);
  table_[1 + Automation_Event] = Address(&Take_Event);
  table_[1 + Clients_Listening] = Address(&Clients_Are_Listening);
  current = this;
}

QtUiaHook::~QtUiaHook() {
  if (table_ == nullptr) return;
  for (std::size_t i = 0; i < saved_.size(); ++i) table_[i + 1] = saved_[i];
  current = nullptr;
  if (returned != nullptr) returned->Release();
  returned = nullptr;
}

IRawElementProviderSimple* QtUiaHook::Root_Provider(HWND window) {
  if (table_ == nullptr) return nullptr;
  SendMessageW(window, WM_GETOBJECT, 0, Uia_Root_Object_Id);
  IRawElementProviderSimple* provider = returned;
  returned = nullptr;
  return provider;
}
