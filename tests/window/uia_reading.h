// Reading UI Automation providers in-process, as a client would through the system: an element's
// properties, its place, its children in Qt's order, and its Invoke pattern.
#pragma once

#include <windows.h>
// windows.h first: the UI Automation header needs its types.
#include <uiautomationcore.h>

#include <QRect>
#include <string>
#include <utility>
#include <vector>

// UI Automation's property and control-type numbers that the tests read.
namespace Uia {
constexpr PROPERTYID Name = 30005;
constexpr PROPERTYID Control_Type = 30003;
constexpr PROPERTYID Access_Key = 30007;
constexpr PATTERNID Invoke = 10000;
}  // namespace Uia

// One reference to a provider, released when it goes.
class UiaElement {
 public:
  UiaElement() = default;
  // Takes over a reference the caller holds.
  explicit UiaElement(IRawElementProviderSimple* provider) : provider_(provider) {}
  ~UiaElement() { Reset(); }
  UiaElement(UiaElement&& other) noexcept : provider_(std::exchange(other.provider_, nullptr)) {}
  UiaElement& operator=(UiaElement&& other) noexcept {
    if (this != &other) {
      Reset();
      provider_ = std::exchange(other.provider_, nullptr);
    }
    return *this;
  }
  UiaElement(const UiaElement&) = delete;
  UiaElement& operator=(const UiaElement&) = delete;

  IRawElementProviderSimple* get() const { return provider_; }
  explicit operator bool() const { return provider_ != nullptr; }

 private:
  void Reset();
  IRawElementProviderSimple* provider_ = nullptr;
};

// A text property (empty when the provider gives none), a number property (-1 when none).
std::wstring Uia_Text(IRawElementProviderSimple* provider, PROPERTYID property);
int Uia_Number(IRawElementProviderSimple* provider, PROPERTYID property);
inline std::wstring Uia_Name(IRawElementProviderSimple* provider) {
  return Uia_Text(provider, Uia::Name);
}
// The bounding rectangle, in screen pixels.
QRect Uia_Rect(IRawElementProviderSimple* provider);
// The children, first to last, as IRawElementProviderFragment navigates them.
std::vector<UiaElement> Uia_Children(IRawElementProviderSimple* provider);
// Invokes the element's Invoke pattern; false when it has none or the call fails.
bool Uia_Invoke(IRawElementProviderSimple* provider);
