// The table window's element as a UI Automation provider of its own, for raising the table's
// news on it.
#pragma once

#include "window/uia/uia_calls.h"

// Qt serves the window's elements through providers that it keeps to itself, so the news is raised
// through this one: it is hosted by the window (its host provider is the window's), so UI
// Automation takes it for the window's element, and it adds nothing of its own: no property, no
// pattern, no child, and so no name that could tell a card.
class UiaWindowElement : public IRawElementProviderSimple {
 public:
  explicit UiaWindowElement(HWND window);
  UiaWindowElement(const UiaWindowElement&) = delete;
  UiaWindowElement& operator=(const UiaWindowElement&) = delete;

  HWND Window() const { return window_; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

 private:
  // Made with new and ended by the last Release, as a COM object is.
  virtual ~UiaWindowElement() = default;

  HWND window_;
  LONG references_ = 1;
};
