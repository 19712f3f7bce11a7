// Reading UI Automation providers in-process, as a client would through the system: an element's
// properties, its place, its children in Qt's order, and its Invoke pattern.
#include "tests/window/uia_reading.h"

#include <cmath>

// The Invoke pattern's provider interface, which the compiler's headers lack.
struct IInvokeProvider : public IUnknown {
  // Called through the vtable, so it must stay the first method after the three of IUnknown, with
  // this signature and calling convention.
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
// Ties the interface to its IID, which lets Uia_Invoke ask for it with __uuidof.
__CRT_UUID_DECL(IInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75,
                0x99, 0xa2)

void UiaElement::Reset() {
  // Move assignment and the destructor both come through here; clearing the pointer keeps one
  // reference from being released twice.
  if (provider_ != nullptr) provider_->Release();
  provider_ = nullptr;
}

std::wstring Uia_Text(IRawElementProviderSimple* provider, PROPERTYID property) {
  VARIANT value;
  VariantInit(&value);
  if (provider == nullptr || FAILED(provider->GetPropertyValue(property, &value))) return {};
  std::wstring text;
  // The length comes from the BSTR itself, so text with embedded nulls is kept whole. Any other
  // variant type reads as empty.
  if (value.vt == VT_BSTR && value.bstrVal != nullptr)
    text.assign(value.bstrVal, SysStringLen(value.bstrVal));
  // Frees the BSTR, so the text has to be copied out before this.
  VariantClear(&value);
  return text;
}

int Uia_Number(IRawElementProviderSimple* provider, PROPERTYID property) {
  VARIANT value;
  VariantInit(&value);
  if (provider == nullptr || FAILED(provider->GetPropertyValue(property, &value))) return -1;
  // Only a VT_I4 value counts; a boolean or a string gives -1, which a caller can't tell from a
  // real -1.
  const int number = value.vt == VT_I4 ? static_cast<int>(value.lVal) : -1;
  VariantClear(&value);
  return number;
}

namespace {

// The fragment returned carries its own reference, which the caller must release.
IRawElementProviderFragment* Fragment(IRawElementProviderSimple* provider) {
  void* fragment = nullptr;
  if (provider == nullptr ||
      FAILED(provider->QueryInterface(__uuidof(IRawElementProviderFragment), &fragment)))
    return nullptr;
  return static_cast<IRawElementProviderFragment*>(fragment);
}

// Takes over the reference of a fragment a navigation returned.
UiaElement As_Element(IRawElementProviderFragment* fragment) {
  // Navigation can succeed with no neighbour to give; the empty element then ends the walk in
  // Uia_Children.
  if (fragment == nullptr) return {};
  void* simple = nullptr;
  // Asked before the release below, which may drop the last reference. If the query fails, simple
  // is null and the element is empty.
  fragment->QueryInterface(__uuidof(IRawElementProviderSimple), &simple);
  fragment->Release();
  return UiaElement(static_cast<IRawElementProviderSimple*>(simple));
}

UiaElement Navigate(IRawElementProviderSimple* provider, NavigateDirection direction) {
  IRawElementProviderFragment* fragment = Fragment(provider);
  if (fragment == nullptr) return {};
  IRawElementProviderFragment* next = nullptr;
  const HRESULT result = fragment->Navigate(direction, &next);
  fragment->Release();
  if (FAILED(result)) return {};
  return As_Element(next);
}

}  // namespace

QRect Uia_Rect(IRawElementProviderSimple* provider) {
  IRawElementProviderFragment* fragment = Fragment(provider);
  if (fragment == nullptr) return {};
  UiaRect rect{};
  const HRESULT result = fragment->get_BoundingRectangle(&rect);
  fragment->Release();
  if (FAILED(result)) return {};
  // Each number is rounded by itself: left 10.4 and width 20.4 give 10 and 20, though the right
  // edge lies at 30.8.
  return {static_cast<int>(std::lround(rect.left)), static_cast<int>(std::lround(rect.top)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

std::vector<UiaElement> Uia_Children(IRawElementProviderSimple* provider) {
  std::vector<UiaElement> children;
  // A tree that never ends is a fault of its own; the bound keeps the test from hanging on it.
  for (UiaElement child = Navigate(provider, NavigateDirection_FirstChild);
       child && children.size() < 1000;) {
    // The sibling is fetched while child still holds its provider; the move on the next line
    // leaves child empty.
    UiaElement next = Navigate(child.get(), NavigateDirection_NextSibling);
    children.push_back(std::move(child));
    child = std::move(next);
  }
  return children;
}

bool Uia_Invoke(IRawElementProviderSimple* provider) {
  IUnknown* pattern = nullptr;
  // A provider may report success and still hand back null for a pattern it lacks, hence the
  // separate null check.
  if (provider == nullptr || FAILED(provider->GetPatternProvider(Uia::Invoke, &pattern)) ||
      pattern == nullptr)
    return false;
  void* invoke = nullptr;
  const HRESULT found = pattern->QueryInterface(__uuidof(IInvokeProvider), &invoke);
  // The query gave invoke a reference of its own, so pattern can go on either outcome.
  pattern->Release();
  if (FAILED(found) || invoke == nullptr) return false;
  auto* invoker = static_cast<IInvokeProvider*>(invoke);
  const HRESULT result = invoker->Invoke();
  invoker->Release();
  return SUCCEEDED(result);
}
