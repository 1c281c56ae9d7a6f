#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace veltrane::ui {

// The colour roles a rule gives a text, a badge or a mark. The rules decide the tone; the theme
// alone turns it into a colour (AppTheme::toneColor). QML receives a tone as a number and only
// hands it back to the theme (`Theme.toneColors[tone]`); it never names or compares one.
namespace ToneKind {
Q_NAMESPACE
QML_ELEMENT
enum class Tone { ink, positive, negative, warning, muted };
Q_ENUM_NS(Tone)
}  // namespace ToneKind
using ToneKind::Tone;

}  // namespace veltrane::ui
