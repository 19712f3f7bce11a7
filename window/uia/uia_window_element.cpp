// The table window's element as a UI Automation provider of its own, for raising the table's
// news on it.
#include "window/uia/uia_window_element.h"

UiaWindowElement::UiaWindowElement(HWND window) : window_(window) {}

HRESULT UiaWindowElement::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_INVALIDARG;
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
    *object = static_cast<IRawElementProviderSimple*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG UiaWindowElement::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG UiaWindowElement::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// Called on the window's thread through COM, as Qt's own providers are.
HRESULT UiaWindowElement::get_ProviderOptions(ProviderOptions* options) {
  if (options == nullptr) return E_INVALIDARG;
  *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                          ProviderOptions_UseComThreading);
  return S_OK;
}

HRESULT UiaWindowElement::GetPatternProvider(PATTERNID, IUnknown** provider) {
  if (provider == nullptr) return E_INVALIDARG;
  *provider = nullptr;
  return S_OK;
}

// Empty: every property is the window's own, from its host provider and Qt's.
HRESULT UiaWindowElement::GetPropertyValue(PROPERTYID, VARIANT* value) {
  if (value == nullptr) return E_INVALIDARG;
  VariantInit(value);
  return S_OK;
}

HRESULT UiaWindowElement::get_HostRawElementProvider(IRawElementProviderSimple** host) {
  if (host == nullptr) return E_INVALIDARG;
  *host = nullptr;
  const UiaCalls& calls = Uia_Calls();
  if (calls.host_provider_from_hwnd == nullptr) return S_OK;
  return calls.host_provider_from_hwnd(window_, host);
}
