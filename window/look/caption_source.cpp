// A control's caption as it was given, before translation: the text the rules set and read back.
#include "window/look/caption_source.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char Source_Property[] = "pairmindCaptionSource";

}  // namespace

void Set_Caption_Source(QWidget& control, const QString& source) {
  control.setProperty(Source_Property, source);
}

QString Caption_Source(const QWidget& control) {
  const QVariant source = control.property(Source_Property);
  if (source.isValid()) return source.toString();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}
