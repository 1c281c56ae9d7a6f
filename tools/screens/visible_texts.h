#pragma once

#include <vector>

#include <QJsonArray>
#include <QRectF>
#include <QString>

class QQuickWindow;

namespace veltrane::screens {

// One text a person sees in the window: a Text or Label (and what a text field shows), where it
// stands in the window.
struct VisibleText {
    QString text;
    QRectF rect;  // in window coordinates
};

// Every text item of the window that can be seen: visible, not faded out, holding words (not empty,
// not an icon glyph), and inside the window and every clipping item above it; in reading order
// (top to bottom, then left to right).
std::vector<VisibleText> visibleTexts(QQuickWindow& window);

// The texts as JSON: [{"text": ..., "x": ..., "y": ..., "width": ..., "height": ...}, ...].
QJsonArray visibleTextsJson(const std::vector<VisibleText>& texts);

}  // namespace veltrane::screens
